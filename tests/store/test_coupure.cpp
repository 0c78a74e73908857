// A saving process killed at any moment leaves the old game or the new one,
// whole, with its journal when the save carries one: written whole, or only
// what changed in a long journal (rows removed, renamed and added).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "demarrage_essai.h"
#include "store/enregistrer_partie.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

struct partie {
    texte ref, soluce, propal, lettres;
    int restantes;
    journal journal_partie;
};

// Two games that differ in every field, in length and in their journals, so that a mix shows.
partie partie_numero(int n) {
    const texte lettre(1, n == 0 ? U'A' : U'É');
    const std::size_t longueur = n == 0 ? 600 : 350;
    return {texte(longueur, lettre[0]), texte(longueur, U'*'), lettre + U" PROPOSITION", lettre + U" ",
            n == 0 ? 11 : 22,
            journal(n == 0 ? 400 : 60, entree_journal{n + 1, U"2024-05-01T14:03:22", lettre + U" PROPOSITION",
                                                      lettre, lettre, 1, n == 0 ? 11 : 22, n == 0 ? U"Ana 🦊" : U"Bob"})};
}

// Two games that share the first 1,990 checks of a 2,000-check journal: the
// second renames one check in a hundred of them, drops the first's last 10
// and its own 30, and adds 40 of its own.
partie partie_longue(int n) {
    partie p = partie_numero(n);
    p.journal_partie.clear();
    const texte long_texte(580, U'*');
    const auto entree = [&](int numero, const texte& marque, const texte& joueur) {
        return entree_journal{numero,       U"2024-05-01T14:03:22", marque + U" PROPOSITION " + long_texte, marque,
                              long_texte + marque, 1, numero, joueur};
    };
    const int communes = n == 0 ? 2000 : 1990;
    for (int i = 0; i < communes; ++i)
        p.journal_partie.push_back(entree(i + 1, U"C", n == 1 && i % 100 == 0 ? U"Bob" : U"Ana 🦊"));
    for (int i = 0; i < (n == 0 ? 30 : 40); ++i)
        p.journal_partie.push_back(entree(communes + i + 1, n == 0 ? U"A" : U"É", U"Zoé"));
    return p;
}

enum class ecriture { vide, entiere, changements };

struct cas_coupure {
    const char* nom;
    ecriture journal_ecrit;  // vide: the saves write an empty journal
    bool long_journal;
};

void PrintTo(const cas_coupure& c, std::ostream* os) { *os << c.nom; }

// The saves of one running program, which follows the file's journal as the window does.
class enregistreur {
public:
    enregistreur(demarrage& d, ecriture e) : d_(d), ecriture_(e), fichier_(d.journal_restaure.fichier) {
        courant_ = d.journal_restaure.entrees;
        changements_.enregistre(courant_.size());
    }

    std::optional<erreur_base> enregistrer(etat_partie& etat, const partie& p) {
        etat.ref = p.ref;
        etat.soluce = p.soluce;
        etat.propal = p.propal;
        etat.lettres = p.lettres;
        etat.lettres_restantes = p.restantes;
        if (ecriture_ != ecriture::changements)
            return enregistrer_partie(d_.base, etat, ecriture_ == ecriture::vide ? journal{} : p.journal_partie);
        // As the game gets there: undo back to what both share, rename, check again.
        const journal& cible = p.journal_partie;
        const auto meme_sauf_joueur = [](entree_journal a, entree_journal b) {
            a.joueur = b.joueur;
            return a == b;
        };
        std::size_t communes = 0;
        while (communes < std::min(courant_.size(), cible.size()) &&
               meme_sauf_joueur(courant_[communes], cible[communes]))
            ++communes;
        while (courant_.size() > communes) {
            courant_.pop_back();
            changements_.retiree(courant_.size());
        }
        for (std::size_t i = 0; i < communes; ++i) {
            if (courant_[i].joueur == cible[i].joueur) continue;
            courant_[i].joueur = cible[i].joueur;
            changements_.renommee(i);
        }
        courant_.insert(courant_.end(), cible.begin() + static_cast<std::ptrdiff_t>(communes), cible.end());
        auto refus = enregistrer_partie(d_.base, etat, courant_, changements_, fichier_);
        if (!refus) changements_.enregistre(courant_.size());
        return refus;
    }

private:
    demarrage& d_;
    ecriture ecriture_;
    journal courant_;
    changements_journal changements_;
    journal_en_fichier fichier_;
};

[[noreturn]] void enregistrer_sans_fin(const std::filesystem::path& dossier, const cas_coupure& c) {
    etat_partie etat;
    auto demarre = demarrer_programme(dossier, etat);
    if (!std::holds_alternative<demarrage>(demarre)) _exit(2);
    enregistreur e(std::get<demarrage>(demarre), c.journal_ecrit);
    const partie parties[] = {c.long_journal ? partie_longue(0) : partie_numero(0),
                              c.long_journal ? partie_longue(1) : partie_numero(1)};
    for (int i = 0;; i = 1 - i) {
        if (e.enregistrer(etat, parties[i])) _exit(3);
    }
}

class Coupure : public testing::TestWithParam<cas_coupure> {};

TEST_P(Coupure, TueEnPleinEnregistrementLaisseUnePartieEntiere) {
    const cas_coupure& c = GetParam();
    const bool avec_journal = c.journal_ecrit != ecriture::vide;
    essai::dossier_programme dossier;
    const partie parties[] = {c.long_journal ? partie_longue(0) : partie_numero(0),
                              c.long_journal ? partie_longue(1) : partie_numero(1)};
    // The kills must land before, inside and after the saves of both games,
    // however fast this build and machine save: the delays follow a measure.
    std::chrono::microseconds duree_cycle{};
    {
        // The first save of a long journal writes it whole: not one of those measured.
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        ASSERT_FALSE(enregistreur(d, c.journal_ecrit).enregistrer(etat, parties[0]).has_value());
    }
    {
        // A start-up, which reads the long journal, and two saves, as each killed process does.
        const auto debut = std::chrono::steady_clock::now();
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        enregistreur e(d, c.journal_ecrit);
        for (const int n : {1, 0}) ASSERT_FALSE(e.enregistrer(etat, parties[n]).has_value());
        duree_cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
    }
    std::mt19937 gen(7);
    std::uniform_int_distribution<long> delai_us(0, std::max<long>(30000, 3 * duree_cycle.count()));
    int vues[2] = {0, 0};
    for (int coup = 0; coup < 50; ++coup) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) enregistrer_sans_fin(dossier.dossier(), c);
        std::this_thread::sleep_for(std::chrono::microseconds(delai_us(gen)));
        kill(enfant, SIGKILL);
        int statut = 0;
        ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "le processus d'enregistrement s'est arrêté seul, code "
                                         << WEXITSTATUS(statut);

        etat_partie etat;
        const auto demarre = demarrer_programme(dossier.dossier(), etat);
        ASSERT_TRUE(std::holds_alternative<demarrage>(demarre)) << "coup " << coup;
        const int n = etat.ref == parties[0].ref ? 0 : 1;
        const partie& p = parties[n];
        ASSERT_EQ(etat.ref, p.ref) << "coup " << coup;
        ASSERT_EQ(etat.soluce, p.soluce) << "coup " << coup;
        ASSERT_EQ(etat.propal, p.propal) << "coup " << coup;
        ASSERT_EQ(etat.lettres, p.lettres) << "coup " << coup;
        ASSERT_EQ(etat.lettres_restantes, p.restantes) << "coup " << coup;
        ASSERT_TRUE(std::get<demarrage>(demarre).journal_restaure.entrees ==
                    (avec_journal ? p.journal_partie : journal{}))
            << "coup " << coup;
        ++vues[n];
    }
    // Both games were met: the kills did fall between saves and in them.
    EXPECT_GT(vues[0], 0);
    EXPECT_GT(vues[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Enregistrements, Coupure,
                         testing::Values(cas_coupure{"journal_vide", ecriture::vide, false},
                                         cas_coupure{"avec_journal", ecriture::entiere, false},
                                         cas_coupure{"long_journal_par_changements", ecriture::changements, true}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
