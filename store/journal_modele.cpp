// Run by the build on the template just made from vorel.sql: gives it the
// journal's empty table from the store's own definition, so that the table
// is defined in one place.
#include <cstdio>
#include <variant>

#include "base_partie.h"
#include "chemin_utf8.h"
#include "journal_base.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s vorel.mdb\n", argv[0]);
        return 2;
    }
    auto ouverte = vorel::base_partie::ouvrir(argv[1]);
    std::optional<vorel::erreur_base> erreur;
    if (auto* refus = std::get_if<vorel::erreur_base>(&ouverte)) {
        erreur = *refus;
    } else {
        vorel::base_partie& base = std::get<vorel::base_partie>(ouverte);
        vorel::transaction_sqlite transaction = base.commencer_transaction();
        erreur = transaction.erreur_debut();
        if (!erreur) erreur = vorel::ecrire_journal(base, {});
        if (!erreur) erreur = transaction.valider();
    }
    if (!erreur) return 0;
    std::fprintf(stderr, "%s: %s (SQLite %d)\n", vorel::chemin_utf8(erreur->fichier).c_str(), erreur->texte_sqlite.c_str(),
                 erreur->code);
    return 1;
}
