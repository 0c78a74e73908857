// A saving process killed at any moment leaves the old game or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/outils/dossier_programme.h"
#include "demarrage_essai.h"
#include "store/enregistrer_partie.h"

namespace vorel {
namespace {

struct partie {
    texte ref, soluce, propal, lettres;
    int restantes;
};

// Two games that differ in every field and in length, so that a mix shows.
partie partie_numero(int n) {
    const texte lettre(1, n == 0 ? U'A' : U'É');
    const std::size_t longueur = n == 0 ? 600 : 350;
    return {texte(longueur, lettre[0]), texte(longueur, U'*'), lettre + U" PROPOSITION", lettre + U" ",
            n == 0 ? 11 : 22};
}

[[noreturn]] void enregistrer_sans_fin(const std::filesystem::path& dossier) {
    etat_partie etat;
    auto demarre = demarrer_programme(dossier, etat);
    if (!std::holds_alternative<demarrage>(demarre)) _exit(2);
    demarrage& d = std::get<demarrage>(demarre);
    for (int i = 0;; i = 1 - i) {
        const partie p = partie_numero(i);
        etat.ref = p.ref;
        etat.soluce = p.soluce;
        etat.propal = p.propal;
        etat.lettres = p.lettres;
        etat.lettres_restantes = p.restantes;
        if (enregistrer_partie(d.base, etat)) _exit(3);
    }
}

TEST(Coupure, TueEnPleinEnregistrementLaisseUnePartieEntiere) {
    essai::dossier_programme dossier;
    {
        etat_partie etat;
        demarrage d = essai::demarrer(dossier.dossier(), etat);
        const partie p = partie_numero(0);
        etat.ref = p.ref;
        etat.soluce = p.soluce;
        etat.propal = p.propal;
        etat.lettres = p.lettres;
        etat.lettres_restantes = p.restantes;
        ASSERT_FALSE(enregistrer_partie(d.base, etat).has_value());
    }
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> delai_us(0, 30000);
    int vues[2] = {0, 0};
    for (int coup = 0; coup < 50; ++coup) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) enregistrer_sans_fin(dossier.dossier());
        std::this_thread::sleep_for(std::chrono::microseconds(delai_us(gen)));
        kill(enfant, SIGKILL);
        int statut = 0;
        ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "le processus d'enregistrement s'est arrêté seul, code "
                                         << WEXITSTATUS(statut);

        etat_partie etat;
        const auto demarre = demarrer_programme(dossier.dossier(), etat);
        ASSERT_TRUE(std::holds_alternative<demarrage>(demarre)) << "coup " << coup;
        const int n = etat.ref == partie_numero(0).ref ? 0 : 1;
        const partie p = partie_numero(n);
        ASSERT_EQ(etat.ref, p.ref) << "coup " << coup;
        ASSERT_EQ(etat.soluce, p.soluce) << "coup " << coup;
        ASSERT_EQ(etat.propal, p.propal) << "coup " << coup;
        ASSERT_EQ(etat.lettres, p.lettres) << "coup " << coup;
        ASSERT_EQ(etat.lettres_restantes, p.restantes) << "coup " << coup;
        ++vues[n];
    }
    // Both games were met: the kills did fall between saves and in them.
    EXPECT_GT(vues[0], 0);
    EXPECT_GT(vues[1], 0);
}

}  // namespace
}  // namespace vorel
