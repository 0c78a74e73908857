/*
 * Turns the errors and notices the store hands over into messages for the user. A cause is first
 * put into words with the names it concerns, by raison for the game file and by raison_emplacement
 * when no file could be had. The message functions then join that text to the step that failed, or
 * choose an icon for a plain notice. No state is kept and nothing is displayed here: the caller
 * gets a message, or an empty optional when there is nothing to tell.
 */
#include "messages_base.h"

#include "core/catalogue.h"
#include "core/texte_utf8.h"
#include "store/base_partie.h"
#include "store/chemin_utf8.h"
#include "store/emplacement_partie.h"
#include "store/erreur_base.h"
#include "store/journal_base.h"
#include "store/systeme_fichiers.h"

namespace vorel {

namespace {

// The enum switches here have no default: the last case breaks out to the return below. A compiler
// can then warn of a new enumerator left out, and a value outside the enum still gets a text.
const char32_t* titre_colonne(colonne_journal c) {
    switch (c) {
        case colonne_journal::heure: return textes_journal::colonne_heure;
        case colonne_journal::proposition: return textes_journal::colonne_proposition;
        case colonne_journal::revelees: return textes_journal::colonne_revelees;
        case colonne_journal::soluce: return textes_journal::colonne_soluce;
        case colonne_journal::joueur: break;
    }
    return textes_journal::colonne_joueur;
}

// The column and the row number of the error are read only for a journal cell; the other values
// are named by a fixed text.
texte nom_valeur_longue(const erreur_base& e) {
    namespace r = raison_base;
    switch (e.valeur) {
        case valeur_longue::ref: return r::zone_ref;
        case valeur_longue::soluce: return r::zone_soluce;
        case valeur_longue::propal: return r::zone_propal;
        case valeur_longue::lettres: return r::zone_lettres;
        case valeur_longue::nom_police: return r::nom_police;
        case valeur_longue::case_journal: break;
    }
    return remplir(r::case_journal, {titre_colonne(e.colonne), r::nombre_en_chiffres(static_cast<std::size_t>(e.numero))});
}

// Going through UTF-8 keeps the characters of a path that a narrow system encoding, as on Windows,
// could not hold.
texte nom_texte(const std::filesystem::path& chemin) { return depuis_utf8(chemin_utf8(chemin)); }

// The system's refusal, said of the folder it concerns.
texte cause_systeme(std::error_code erreur, const std::filesystem::path& dossier) {
    namespace r = raison_base;
    const texte d = nom_texte(dossier);
    switch (systeme::classer(erreur)) {
        case systeme::genre_erreur::disque_plein: return remplir(r::systeme_disque_plein, {d});
        case systeme::genre_erreur::acces_refuse: return remplir(r::systeme_acces_refuse, {d});
        case systeme::genre_erreur::lecture_seule: return remplir(r::systeme_lecture_seule, {d});
        case systeme::genre_erreur::entree_sortie: return remplir(r::systeme_entree_sortie, {d});
        case systeme::genre_erreur::autre: break;
    }
    // An error outside the known kinds carries its raw number, so that it can still be looked up.
    return remplir(r::systeme_autre, {d, depuis_utf8(std::to_string(erreur.value()))});
}

texte raison_emplacement(const refus_emplacement& refus) {
    namespace r = raison_base;
    switch (refus.cause) {
        case cause_emplacement::sans_dossier_donnees: return r::sans_dossier_donnees;
        case cause_emplacement::copie_impossible:
            // The system's cause goes in as a finished text, and speaks of dossier_en_cause rather
            // than of the file.
            return remplir(r::copie_impossible, {nom_texte(refus.fichier), nom_texte(refus.modele),
                                                 cause_systeme(refus.erreur, refus.dossier_en_cause)});
        case cause_emplacement::modele_introuvable: break;
    }
    texte noms;
    // The separator goes before each name but the first, so two models a and b give one comma
    // between them and none at the end.
    for (const std::filesystem::path& modele : refus.modeles)
        noms += (noms.empty() ? U"" : U", ") + remplir(r::nom_cite, {nom_texte(modele)});
    return remplir(r::modele_introuvable, {noms});
}

}  // namespace

texte raison(const erreur_base& e) {
    namespace r = raison_base;
    const texte f = nom_texte(e.fichier);
    switch (e.cause) {
        case cause_base::introuvable: return remplir(r::introuvable, {f});
        case cause_base::pas_une_base: return remplir(r::pas_une_base, {f});
        case cause_base::endommage: return remplir(r::endommage, {f});
        case cause_base::lecture_seule: return remplir(r::lecture_seule, {f});
        case cause_base::verrouille: return remplir(r::verrouille, {f});
        case cause_base::illisible: return remplir(r::illisible, {f});
        case cause_base::dossier_non_inscriptible:
            // The folder is taken from the file's path, so a bare file name with no folder would
            // leave it empty.
            return remplir(r::dossier_non_inscriptible, {nom_texte(e.fichier.parent_path()), f});
        case cause_base::disque_plein: return remplir(r::disque_plein, {f});
        case cause_base::acces_refuse: return remplir(r::acces_refuse, {f});
        case cause_base::memoire: return r::memoire;
        case cause_base::trop_long: return remplir(r::trop_long, {f});
        case cause_base::deja_ouvert: return remplir(r::deja_ouvert, {f});
        case cause_base::plusieurs_noms: return remplir(r::plusieurs_noms, {f});
        case cause_base::monte: return remplir(r::monte, {f});
        case cause_base::deplace: return remplir(r::deplace, {f});
        case cause_base::table_absente: return remplir(r::table_absente, {depuis_utf8(e.table), f});
        case cause_base::champ_absent:
            return remplir(r::champ_absent, {depuis_utf8(e.champ), depuis_utf8(e.table), f});
        case cause_base::sans_ligne: return remplir(r::sans_ligne, {depuis_utf8(e.table), f});
        // Like memoire, this cause leaves out the file's name: it tells which value is too long,
        // its size and the limit.
        case cause_base::valeur_trop_longue:
            return r::dire_valeur_trop_longue(nom_valeur_longue(e), e.octets, octets_champ_maximum);
        case cause_base::autre: break;
    }
    return remplir(r::autre, {f, depuis_utf8(std::to_string(e.code)), depuis_utf8(e.texte_sqlite)});
}

message message_enregistrement(const erreur_base& e) { return message_erreur_base(partie_non_enregistree, raison(e)); }

message message_reglage(const erreur_base& e) { return message_erreur_base(reglage_non_enregistre, raison(e)); }

message message_demarrage(const erreur_base& e) { return message_erreur_base(demarrage_impossible, raison(e)); }

std::optional<message> message_journal_lu(const journal_lu& lu) {
    // An unreadable table is told alone: premiere_case is not looked at when both are set.
    if (lu.table_illisible) {
        return message{icone_message::avertissement, remplir(textes_journal::journal_illisible, {raison(*lu.table_illisible)})};
    }
    // The message hangs on premiere_case, not on lignes_ecartees: rows left out are told only if
    // the reader also set their first cell.
    if (!lu.premiere_case) return std::nullopt;
    namespace r = raison_base;
    const erreur_base& c = *lu.premiere_case;
    // Only the first cell is described, with its size and the limit; the other rows count only in
    // lignes_ecartees.
    const texte case_trop_grande =
        remplir(textes_journal::case_trop_grande, {nom_valeur_longue(c), r::nombre_en_chiffres(c.octets),
                                                  r::nombre_en_chiffres(octets_champ_maximum)});
    return message{icone_message::avertissement,
                   textes_journal::lignes_journal_illisibles(lu.lignes_ecartees, case_trop_grande)};
}

message message_emplacement(const refus_emplacement& refus) {
    return message_erreur_base(demarrage_impossible, raison_emplacement(refus));
}

std::optional<message> message_avis(const fichier_trouve& trouve) {
    if (!trouve.avis) return std::nullopt;
    if (*trouve.avis == avis_fichier::non_enregistrable) {
        return message{icone_message::avertissement,
                       remplir(partie_non_enregistrable, {nom_texte(trouve.dossier_programme), nom_texte(trouve.fichier)})};
    }
    // Every avis other than non_enregistrable ends here, so a new avis_fichier value would be told
    // with this text until it gets its own branch.
    return message{icone_message::aucune, remplir(partie_dans_donnees, {nom_texte(trouve.dossier_programme),
                                                                        nom_texte(trouve.fichier), nom_texte(trouve.modele)})};
}

}  // namespace vorel
