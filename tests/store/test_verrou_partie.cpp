// One running copy of the program per game file: the lock beside the file
// keeps a second copy out, and what a killed copy leaves behind never keeps
// the game shut.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/catalogue.h"
#include "store/base_partie.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;

fs::path verrou(const essai::dossier_programme& dossier) { return dossier.fichier().string() + ".lock"; }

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
    std::function<void(const essai::dossier_programme&)> laisser;  // what the killed copy left
};

void PrintTo(const cas_reste& c, std::ostream* os) { *os << c.nom; }

const cas_reste restes[] = {
    {"copie_tuee", [](const essai::dossier_programme& d) { ouvrir_puis_tuer(d.fichier()); }},
    // Killed between making its lock file and writing in it.
    {"verrou_vide", [](const essai::dossier_programme& d) { std::ofstream(verrou(d)); }},
    {"verrou_a_moitie_ecrit", [](const essai::dossier_programme& d) { std::ofstream(verrou(d)) << "4"; }},
};

class VerrouLaisse : public testing::TestWithParam<cas_reste> {};

TEST_P(VerrouLaisse, LaProchaineOuvertureLeReprend) {
    essai::dossier_programme dossier;
    GetParam().laisser(dossier);
    ASSERT_TRUE(fs::exists(verrou(dossier)));
    {
        auto ouverte = base_partie::ouvrir(dossier.fichier());
        ASSERT_TRUE(std::holds_alternative<base_partie>(ouverte)) << en_utf8(raison(std::get<erreur_base>(ouverte)));
        // Taken over: now it keeps others out.
        auto seconde = base_partie::ouvrir(dossier.fichier());
        EXPECT_TRUE(std::holds_alternative<erreur_base>(seconde));
    }
    EXPECT_FALSE(fs::exists(verrou(dossier)));
}

INSTANTIATE_TEST_SUITE_P(Restes, VerrouLaisse, testing::ValuesIn(restes),
                         [](const auto& info) { return std::string(info.param.nom); });

// Another running copy holds the file: refused with the reason, the file
// left as it was; free again once that copy is gone.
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

    auto refusee = base_partie::ouvrir(dossier.fichier());
    ASSERT_TRUE(std::holds_alternative<erreur_base>(refusee));
    EXPECT_EQ(raison(std::get<erreur_base>(refusee)),
              U"le fichier « " + depuis_utf8(dossier.fichier().string()) +
                  U" » est déjà ouvert par un autre exemplaire du programme ; fermez cet exemplaire avant d'en "
                  U"lancer un autre");
    EXPECT_EQ(essai::octets_fichier(dossier.fichier()), avant);

    const char fin = 'f';
    ASSERT_EQ(write(tube_fin[1], &fin, 1), 1);
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    for (const int fd : {tube_pret[0], tube_pret[1], tube_fin[0], tube_fin[1]}) close(fd);
    // The child left through _exit, as a kill would: its lock stays behind and is taken over.
    EXPECT_TRUE(std::holds_alternative<base_partie>(base_partie::ouvrir(dossier.fichier())));
}

}  // namespace
}  // namespace vorel
