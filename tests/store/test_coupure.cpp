// A saving process killed at any moment leaves the old game or the new one,
// whole, with its journal when the save carries one.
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

struct cas_coupure {
    const char* nom;
    bool avec_journal;  // without, the saves write an empty journal
};

void PrintTo(const cas_coupure& c, std::ostream* os) { *os << c.nom; }

std::optional<message> enregistrer(demarrage& d, etat_partie& etat, const partie& p, bool avec_journal) {
    etat.ref = p.ref;
    etat.soluce = p.soluce;
    etat.propal = p.propal;
    etat.lettres = p.lettres;
    etat.lettres_restantes = p.restantes;
    return enregistrer_partie(d.base, etat, avec_journal ? p.journal_partie : journal{});
}

[[noreturn]] void enregistrer_sans_fin(const std::filesystem::path& dossier, bool avec_journal) {
    etat_partie etat;
    auto demarre = demarrer_programme(dossier, etat);
    if (!std::holds_alternative<demarrage>(demarre)) _exit(2);
    demarrage& d = std::get<demarrage>(demarre);
    const partie parties[] = {partie_numero(0), partie_numero(1)};
    for (int i = 0;; i = 1 - i) {
        if (enregistrer(d, etat, parties[i], avec_journal)) _exit(3);
    }
}

class Coupure : public testing::TestWithParam<cas_coupure> {};

TEST_P(Coupure, TueEnPleinEnregistrementLaisseUnePartieEntiere) {
    const bool avec_journal = GetParam().avec_journal;
    essai::dossier_programme dossier;
    const partie parties[] = {partie_numero(0), partie_numero(1)};
    // The kills must land before, inside and after the saves of both games,
    // however fast this build and machine save: the delays follow a measure.
    std::chrono::microseconds duree_cycle{};
    {
        const auto debut = std::chrono::steady_clock::now();
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        for (const int n : {1, 0}) ASSERT_FALSE(enregistrer(d, etat, parties[n], avec_journal).has_value());
        duree_cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
    }
    std::mt19937 gen(7);
    std::uniform_int_distribution<long> delai_us(0, std::max<long>(30000, 3 * duree_cycle.count()));
    int vues[2] = {0, 0};
    for (int coup = 0; coup < 50; ++coup) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) enregistrer_sans_fin(dossier.dossier(), avec_journal);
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
        ASSERT_EQ(lire_journal(std::get<demarrage>(demarre).base), avec_journal ? p.journal_partie : journal{})
            << "coup " << coup;
        ++vues[n];
    }
    // Both games were met: the kills did fall between saves and in them.
    EXPECT_GT(vues[0], 0);
    EXPECT_GT(vues[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Enregistrements, Coupure,
                         testing::Values(cas_coupure{"journal_vide", false}, cas_coupure{"avec_journal", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
