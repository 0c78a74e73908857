// One running copy of the program per game file, whatever name reaches it:
// the lock is the file's and goes with its process, so that nothing a
// killed copy or an earlier version leaves behind keeps the game shut.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "jeu/messages_base.h"
#include "store/base_partie.h"
#include "store/emplacement_partie.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;

texte q(const fs::path& f) { return U"« " + depuis_utf8(f.string()) + U" »"; }

texte deja_ouvert(const fs::path& f) {
    return U"le fichier " + q(f) +
           U" est déjà ouvert par un autre exemplaire du programme, lancé d'ici ou d'un dossier qui mène au même "
           U"fichier ; fermez cet exemplaire avant d'en lancer un autre";
}

texte raison_refus(const std::variant<base_partie, erreur_base>& ouverte) {
    const auto* erreur = std::get_if<erreur_base>(&ouverte);
    return erreur ? raison(*erreur) : texte();
}

// The lock file that earlier versions kept beside the game.
fs::path ancien_verrou(const essai::dossier_programme& dossier) { return dossier.fichier().string() + ".lock"; }

// As earlier versions wrote it: process number, program, host.
void ecrire_ancien_verrou(const essai::dossier_programme& d, pid_t pid, const std::string& hote) {
    std::ofstream(ancien_verrou(d)) << pid << "\nvorel\n" << hote << "\n";
}

std::string hote_local() {
    char nom[256] = {};
    gethostname(nom, sizeof nom - 1);
    return nom;
}

// A child process that opens the file, then dies by SIGKILL as a power cut would leave it.
void ouvrir_puis_tuer(const fs::path& fichier) {
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        auto ouverte = base_partie::ouvrir(fichier);
        if (!std::holds_alternative<base_partie>(ouverte)) _exit(2);
        raise(SIGKILL);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut));
}

struct cas_reste {
    const char* nom;
    std::function<void(const essai::dossier_programme&)> laisser;  // what was left beside the file
};

void PrintTo(const cas_reste& c, std::ostream* os) { *os << c.nom; }

const cas_reste restes[] = {
    {"copie_tuee", [](const essai::dossier_programme& d) { ouvrir_puis_tuer(d.fichier()); }},
    {"ancien_verrou_d_un_autre_ordinateur",
     [](const essai::dossier_programme& d) { ecrire_ancien_verrou(d, 4242, "un-autre-ordinateur"); }},
    // Its process number now belongs to a running process: this very one.
    {"ancien_verrou_d_un_numero_repris",
     [](const essai::dossier_programme& d) { ecrire_ancien_verrou(d, getpid(), hote_local()); }},
    // Left by a killed `sudo vorel`, or by another user of the folder: not ours to read or remove.
    {"ancien_verrou_d_un_autre_utilisateur",
     [](const essai::dossier_programme& d) {
         ecrire_ancien_verrou(d, getpid(), hote_local());
         fs::permissions(ancien_verrou(d), fs::perms::owner_read | fs::perms::owner_write);
         if (geteuid() == 0) {
             ASSERT_EQ(chown(ancien_verrou(d).c_str(), 65534, 65534), 0);
         }
     }},
    {"ancien_verrou_vide", [](const essai::dossier_programme& d) { std::ofstream(ancien_verrou(d)); }},
    {"ancien_verrou_dossier", [](const essai::dossier_programme& d) { fs::create_directory(ancien_verrou(d)); }},
    {"ancien_verrou_lien_vers_rien",
     [](const essai::dossier_programme& d) { fs::create_symlink(d.dossier() / "rien", ancien_verrou(d)); }},
};

class VerrouLaisse : public testing::TestWithParam<cas_reste> {};

TEST_P(VerrouLaisse, NeBloqueJamais) {
    essai::dossier_programme dossier;
    GetParam().laisser(dossier);
    const bool ancien = fs::exists(fs::symlink_status(ancien_verrou(dossier)));
    {
        auto ouverte = base_partie::ouvrir(dossier.fichier());
        ASSERT_TRUE(std::holds_alternative<base_partie>(ouverte)) << en_utf8(raison_refus(ouverte));
        // Held now: it keeps others out.
        EXPECT_EQ(raison_refus(base_partie::ouvrir(dossier.fichier())), deja_ouvert(dossier.fichier()));
    }
    // Nothing of its own is made beside the game, and what an earlier
    // version may still hold is left to it.
    EXPECT_EQ(ancien, fs::exists(fs::symlink_status(ancien_verrou(dossier))));
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.dossier()), fs::directory_iterator()), ancien ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Restes, VerrouLaisse, testing::ValuesIn(restes),
                         [](const auto& info) { return std::string(info.param.nom); });

// Another running copy holds the file: refused with the reason, the file
// left as it was; free again once that copy is gone, however it went.
TEST(VerrouPartie, UneAutreCopieOuverteRefuse) {
    essai::dossier_programme dossier;
    int tube_pret[2], tube_fin[2];
    ASSERT_EQ(pipe(tube_pret), 0);
    ASSERT_EQ(pipe(tube_fin), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        auto ouverte = base_partie::ouvrir(dossier.fichier());
        const char pret = std::holds_alternative<base_partie>(ouverte) ? 'o' : 'n';
        if (write(tube_pret[1], &pret, 1) != 1) _exit(2);
        char fin = 0;
        if (read(tube_fin[0], &fin, 1) != 1) _exit(3);
        _exit(0);  // nothing else of the test runs in the child
    }
    char pret = 0;
    ASSERT_EQ(read(tube_pret[0], &pret, 1), 1);
    ASSERT_EQ(pret, 'o');
    const std::string avant = essai::octets_fichier(dossier.fichier());

    EXPECT_EQ(raison_refus(base_partie::ouvrir(dossier.fichier())), deja_ouvert(dossier.fichier()));
    EXPECT_EQ(essai::octets_fichier(dossier.fichier()), avant);

    const char fin = 'f';
    ASSERT_EQ(write(tube_fin[1], &fin, 1), 1);
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    for (const int fd : {tube_pret[0], tube_pret[1], tube_fin[0], tube_fin[1]}) close(fd);
    // The child left through _exit, as a kill would: nothing of it holds the file.
    EXPECT_TRUE(std::holds_alternative<base_partie>(base_partie::ouvrir(dossier.fichier())));
}

// Eight first starts at the same instant on an empty data folder: one game
// file made from the template, one copy that opens it, and every other told
// that it is open; none sees a half-made copy or a second name.
TEST(VerrouPartie, PremiersDemarragesSimultanes) {
    essai::dossier_programme programme, racine;
    fs::remove(programme.fichier());
    const fs::path donnees = racine.dossier() / "donnees" / "vorel";
    constexpr int copies = 8;
    int depart[2], resultats[2], fin[2];
    ASSERT_EQ(pipe(depart), 0);
    ASSERT_EQ(pipe(resultats), 0);
    ASSERT_EQ(pipe(fin), 0);
    std::vector<pid_t> enfants;
    for (int i = 0; i < copies; ++i) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            close(depart[1]);
            close(fin[1]);
            char c;
            if (read(depart[0], &c, 1) != 0) _exit(2);  // all at once, when the parent closes it
            char resultat = 'e';
            auto trouve = trouver_fichier_partie(programme.dossier(), donnees, {racine.fichier()});
            if (const auto* f = std::get_if<fichier_trouve>(&trouve)) {
                auto ouverte = base_partie::ouvrir(f->fichier);
                if (std::holds_alternative<base_partie>(ouverte)) {
                    resultat = 'o';
                } else if (raison_refus(ouverte) == deja_ouvert(f->fichier)) {
                    resultat = 'd';
                }
                if (write(resultats[1], &resultat, 1) != 1) _exit(3);
                if (read(fin[0], &c, 1) < 0) _exit(4);  // holds the file until then
                _exit(0);
            }
            if (write(resultats[1], &resultat, 1) != 1) _exit(3);
            _exit(0);
        }
        enfants.push_back(enfant);
    }
    close(depart[0]);
    close(depart[1]);
    std::string lus;
    for (int i = 0; i < copies; ++i) {
        char c = 0;
        ASSERT_EQ(read(resultats[0], &c, 1), 1);
        lus += c;
    }
    close(fin[1]);
    for (const pid_t enfant : enfants) waitpid(enfant, nullptr, 0);
    for (const int fd : {resultats[0], resultats[1], fin[0]}) close(fd);
    std::sort(lus.begin(), lus.end());
    EXPECT_EQ(lus, std::string(copies - 1, 'd') + "o");
    EXPECT_EQ(essai::octets_fichier(donnees / "vorel.mdb"), essai::octets_fichier(racine.fichier()));
    EXPECT_EQ(std::distance(fs::directory_iterator(donnees), fs::directory_iterator()), 1);
}

// Two program folders whose vorel.mdb is one file: while one copy plays on
// it, the other is refused, by whichever name it comes.
struct cas_autre_nom {
    const char* nom;
    // Makes `autre` reach `fichier`; false when the test cannot here.
    std::function<bool(const fs::path& fichier, const fs::path& autre, std::optional<essai::montage>&)> relier;
    // `autre` is a file mounted over another name: even alone, it is refused,
    // since a copy killed while saving there would leave its rollback file
    // where the file's own name never looks.
    bool autre_refuse = false;
};

void PrintTo(const cas_autre_nom& c, std::ostream* os) { *os << c.nom; }

const cas_autre_nom autres_noms[] = {
    {"lien_symbolique",
     [](const fs::path& f, const fs::path& a, std::optional<essai::montage>&) {
         fs::create_symlink(f, a);
         return true;
     }},
    {"lien_symbolique_vers_le_dossier",
     [](const fs::path& f, const fs::path& a, std::optional<essai::montage>&) {
         fs::remove(a.parent_path());
         fs::create_directory_symlink(f.parent_path(), a.parent_path());
         return true;
     }},
    {"montage_du_fichier",
     [](const fs::path& f, const fs::path& a, std::optional<essai::montage>& m) {
         std::ofstream{a};
         m.emplace(essai::montage::lier(f, a));
         return m->fait();
     },
     true},
    {"montage_du_dossier",
     [](const fs::path& f, const fs::path& a, std::optional<essai::montage>& m) {
         m.emplace(essai::montage::lier(f.parent_path(), a.parent_path()));
         return m->fait();
     }},
};

class AutreNom : public testing::TestWithParam<cas_autre_nom> {};

TEST_P(AutreNom, UnSeulExemplaire) {
    essai::dossier_programme premier, second;
    const fs::path autre = second.fichier();
    fs::remove(autre);
    std::optional<essai::montage> montage;
    if (!GetParam().relier(premier.fichier(), autre, montage)) GTEST_SKIP() << "no way to mount here";
    {
        auto ouverte = base_partie::ouvrir(premier.fichier());
        ASSERT_TRUE(std::holds_alternative<base_partie>(ouverte)) << en_utf8(raison_refus(ouverte));
        EXPECT_EQ(raison_refus(base_partie::ouvrir(autre)), deja_ouvert(autre));
    }
    auto ouverte = base_partie::ouvrir(autre);
    if (GetParam().autre_refuse) {
        EXPECT_EQ(raison_refus(ouverte),
                  U"le fichier " + q(autre) +
                      U" est un autre fichier monté à ce nom (mount --bind) : un exemplaire du programme arrêté "
                      U"pendant un enregistrement sous ce nom laisserait l'autre abîmé ; lancez le programme du "
                      U"dossier du fichier d'origine, ou montez le dossier entier plutôt que le seul fichier");
        return;
    }
    ASSERT_TRUE(std::holds_alternative<base_partie>(ouverte)) << en_utf8(raison_refus(ouverte));
    EXPECT_EQ(raison_refus(base_partie::ouvrir(premier.fichier())), deja_ouvert(premier.fichier()));
}

INSTANTIATE_TEST_SUITE_P(Noms, AutreNom, testing::ValuesIn(autres_noms),
                         [](const auto& info) { return std::string(info.param.nom); });

// A hard link gives the file a second name on which SQLite's rollback file
// is never looked for: refused by either name, saying what to do, untouched.
TEST(VerrouPartie, FichierAPlusieursNomsRefuse) {
    essai::dossier_programme premier, second;
    fs::remove(second.fichier());
    fs::create_hard_link(premier.fichier(), second.fichier());
    const std::string avant = essai::octets_fichier(premier.fichier());
    for (const fs::path& nom : {premier.fichier(), second.fichier()}) {
        EXPECT_EQ(raison_refus(base_partie::ouvrir(nom)),
                  U"le fichier " + q(nom) +
                      U" porte plusieurs noms sur le disque (des liens physiques) : un exemplaire du programme arrêté "
                      U"pendant un enregistrement sous un autre nom l'y laisserait abîmé ; remplacez ce nom par une "
                      U"copie du fichier (copiez-le, supprimez-le, puis donnez son nom à la copie) ou par un lien "
                      U"symbolique vers l'autre nom");
    }
    EXPECT_EQ(essai::octets_fichier(premier.fichier()), avant);
    // As the box says: once it has one name again, it opens.
    fs::remove(second.fichier());
    EXPECT_TRUE(std::holds_alternative<base_partie>(base_partie::ouvrir(premier.fichier())));
}

}  // namespace
}  // namespace vorel
