#include "enregistrer_partie.h"

#include "journal_base.h"
#include "noms_base.h"

namespace vorel {

namespace {

// Every write of a save, in the order they are made; each one runs inside the
// save's transaction. Their SQL is built once.
std::optional<erreur_base> ecrire_partie(base_partie& base, const etat_partie& etat, std::int64_t version) {
    static constexpr std::string_view champs_donnees[] = {champ_ref, champ_soluce, champ_propal, champ_lettres};
    static constexpr std::string_view champs_compteurs[] = {champ_nb_lettres};
    static const ecriture_premiere_ligne donnees(table_donnees, champs_donnees);
    static const ecriture_premiere_ligne compteurs(table_compteurs, champs_compteurs);
    const valeur_ecrite textes[] = {etat.ref, etat.soluce, etat.propal, etat.lettres};
    if (auto erreur = base.ecrire_premiere_ligne(donnees, textes, version)) return erreur;
    const valeur_ecrite compte[] = {std::int64_t{etat.lettres_restantes}};
    return base.ecrire_premiere_ligne(compteurs, compte, version);
}

// The first of the four texts that start-up could not give back whole.
std::optional<erreur_base> texte_trop_long(const base_partie& base, const etat_partie& etat) {
    const std::pair<const texte*, valeur_longue> textes[] = {{&etat.ref, valeur_longue::ref},
                                                            {&etat.soluce, valeur_longue::soluce},
                                                            {&etat.propal, valeur_longue::propal},
                                                            {&etat.lettres, valeur_longue::lettres}};
    for (const auto& [t, valeur] : textes) {
        if (tient_dans_un_champ(*t)) continue;
        erreur_base e;
        e.cause = cause_base::valeur_trop_longue;
        e.fichier = base.fichier();
        e.valeur = valeur;
        e.octets = octets_utf8(*t);
        return e;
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
    // Read once in the transaction: what another connection wrote before it began.
    auto version = base.version_fichier();
    if (auto* erreur = std::get_if<erreur_base>(&version)) return std::move(*erreur);
    if (auto erreur = ecrire_partie(base, etat, std::get<std::int64_t>(version))) return erreur;
    auto ecrit = ecrire_journal(base, j, changements, fichier, std::get<std::int64_t>(version));
    if (auto* erreur = std::get_if<erreur_base>(&ecrit)) return std::move(*erreur);
    if (auto erreur = transaction.valider()) return erreur;
    std::move(std::get<journal_ecrit>(ecrit)).appliquer(fichier);
    return std::nullopt;
}

}  // namespace

std::optional<erreur_base> enregistrer_partie(base_partie& base, const etat_partie& etat, const journal& j,
                                              const changements_journal& changements, journal_en_fichier& fichier) {
    // What the next start would refuse is not written: the saved game stays
    // whole and the user can shorten the text.
    std::optional<erreur_base> trop_long = texte_trop_long(base, etat);
    if (!trop_long) trop_long = case_trop_longue(j, changements);
    if (trop_long) {
        trop_long->fichier = base.fichier();
        return trop_long;
    }
    return ecrire_en_une_fois(base, etat, j, changements, fichier);
}

std::optional<erreur_base> enregistrer_partie(base_partie& base, const etat_partie& etat, const journal& j) {
    journal_en_fichier fichier;
    changements_journal tout;
    tout.remplacee();
    return enregistrer_partie(base, etat, j, tout, fichier);
}

}  // namespace vorel
