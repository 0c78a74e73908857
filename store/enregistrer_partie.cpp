#include "enregistrer_partie.h"

#include "core/catalogue.h"
#include "noms_base.h"

namespace vorel {

namespace {

// Every write of a save, in the order they are made; each one runs inside the
// save's transaction.
std::optional<erreur_base> ecrire_partie(base_partie& base, const etat_partie& etat) {
    if (auto erreur = base.ecrire_premiere_ligne(table_donnees, {{std::string(champ_base), etat.ref},
                                                                 {std::string(champ_result), etat.soluce},
                                                                 {std::string(champ_propal), etat.propal},
                                                                 {std::string(champ_lettres), etat.lettres}})) {
        return erreur;
    }
    return base.ecrire_premiere_ligne(table_compteurs,
                                      {{std::string(champ_nb_lettres), std::int64_t{etat.lettres_restantes}}});
}

// Both rows or neither: the saved texts and the saved count never disagree.
std::optional<erreur_base> ecrire_en_une_fois(base_partie& base, const etat_partie& etat) {
    transaction_sqlite transaction = base.commencer_transaction();
    if (transaction.erreur_debut()) return transaction.erreur_debut();
    if (auto erreur = ecrire_partie(base, etat)) return erreur;
    return transaction.valider();
}

}  // namespace

std::optional<message> enregistrer_partie(base_partie& base, etat_partie& etat) {
    if (etat.ref.empty()) return message_reference_absente;
    if (const auto erreur = ecrire_en_une_fois(base, etat)) {
        return message_erreur_base(debut_partie_non_enregistree, erreur->raison);
    }
    etat.marque_enregistre = true;
    return std::nullopt;
}

}  // namespace vorel
