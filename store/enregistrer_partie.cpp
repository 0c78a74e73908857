#include "enregistrer_partie.h"

#include "core/catalogue.h"
#include "journal_base.h"
#include "noms_base.h"

namespace vorel {

namespace {

// Every write of a save, in the order they are made; each one runs inside the
// save's transaction.
std::optional<erreur_base> ecrire_partie(base_partie& base, const etat_partie& etat) {
    if (auto erreur = base.ecrire_premiere_ligne(table_donnees, {{std::string(champ_ref), etat.ref},
                                                                 {std::string(champ_soluce), etat.soluce},
                                                                 {std::string(champ_propal), etat.propal},
                                                                 {std::string(champ_lettres), etat.lettres}})) {
        return erreur;
    }
    return base.ecrire_premiere_ligne(table_compteurs,
                                      {{std::string(champ_nb_lettres), std::int64_t{etat.lettres_restantes}}});
}

// The first of the four texts that start-up could not give back whole, told.
std::optional<texte> texte_trop_long(const etat_partie& etat) {
    const std::pair<const texte*, const char32_t*> textes[] = {{&etat.ref, raison_base::zone_ref},
                                                              {&etat.soluce, raison_base::zone_soluce},
                                                              {&etat.propal, raison_base::zone_propal},
                                                              {&etat.lettres, raison_base::zone_lettres}};
    for (const auto& [t, zone] : textes) {
        if (!tient_dans_un_champ(*t)) return raison_base::dire_valeur_trop_longue(zone, octets_utf8(*t), octets_champ_maximum);
    }
    return std::nullopt;
}

// All or nothing: the saved texts, the saved count and the journal never disagree.
// `fichier` follows the file only once the transaction has committed.
std::optional<erreur_base> ecrire_en_une_fois(base_partie& base, const etat_partie& etat, const journal& j,
                                              const changements_journal& changements,
                                              journal_en_fichier& fichier) {
    transaction_sqlite transaction = base.commencer_transaction();
    if (transaction.erreur_debut()) return transaction.erreur_debut();
    if (auto erreur = ecrire_partie(base, etat)) return erreur;
    auto ecrit = ecrire_journal(base, j, changements, fichier);
    if (auto* erreur = std::get_if<erreur_base>(&ecrit)) return std::move(*erreur);
    if (auto erreur = transaction.valider()) return erreur;
    std::move(std::get<journal_ecrit>(ecrit)).appliquer(fichier);
    return std::nullopt;
}

}  // namespace

std::optional<message> enregistrer_partie(base_partie& base, etat_partie& etat, const journal& j,
                                          const changements_journal& changements, journal_en_fichier& fichier) {
    if (etat.ref.empty()) return message_reference_absente;
    // What the next start would refuse is not written: the saved game stays
    // whole and the user can shorten the text.
    std::optional<texte> trop_long = texte_trop_long(etat);
    if (!trop_long) trop_long = case_trop_longue(j, changements);
    if (trop_long) return message_erreur_base(partie_non_enregistree, *trop_long);
    if (const auto erreur = ecrire_en_une_fois(base, etat, j, changements, fichier)) {
        return message_erreur_base(partie_non_enregistree, raison(*erreur));
    }
    etat.marque_enregistre = true;
    return std::nullopt;
}

std::optional<message> enregistrer_partie(base_partie& base, etat_partie& etat, const journal& j) {
    journal_en_fichier fichier;
    changements_journal tout;
    tout.remplacee();
    return enregistrer_partie(base, etat, j, tout, fichier);
}

}  // namespace vorel
