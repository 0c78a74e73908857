/*
 * Turns a store failure into the sentence shown for it: the cause picks a template from
 * raison_base, and the error's own fields fill its blanks.
 */
#include "erreur_base.h"

#include "base_sqlite.h"
#include "chemin_utf8.h"
#include "core/catalogue.h"

namespace vorel {

texte raison(const erreur_base& e) {
    namespace r = raison_base;
    // Converted once, ahead of the switch, since nearly every sentence names the file; the path
    // goes through UTF-8 to become a texte.
    const texte f = depuis_utf8(chemin_utf8(e.fichier));
    switch (e.cause) {
        case cause_base::introuvable: return remplir(r::introuvable, {f});
        case cause_base::pas_une_base: return remplir(r::pas_une_base, {f});
        case cause_base::endommage: return remplir(r::endommage, {f});
        case cause_base::lecture_seule: return remplir(r::lecture_seule, {f});
        case cause_base::verrouille: return remplir(r::verrouille, {f});
        case cause_base::illisible: return remplir(r::illisible, {f});
        // Two values, folder first: for /jeux/vorel.mdb they are /jeux, then the whole path.
        case cause_base::dossier_non_inscriptible:
            return remplir(r::dossier_non_inscriptible, {depuis_utf8(chemin_utf8(e.fichier.parent_path())), f});
        case cause_base::disque_plein: return remplir(r::disque_plein, {f});
        case cause_base::acces_refuse: return remplir(r::acces_refuse, {f});
        // The one sentence without blanks, so it is returned without remplir.
        case cause_base::memoire: return r::memoire;
        case cause_base::trop_long: return remplir(r::trop_long, {f});
        case cause_base::deja_ouvert: return remplir(r::deja_ouvert, {f});
        case cause_base::plusieurs_noms: return remplir(r::plusieurs_noms, {f});
        case cause_base::monte: return remplir(r::monte, {f});
        case cause_base::deplace: return remplir(r::deplace, {f});
        case cause_base::table_absente: return remplir(r::table_absente, {depuis_utf8(e.table), f});
        // The values run from the narrowest to the widest: field, table, file.
        case cause_base::champ_absent:
            return remplir(r::champ_absent, {depuis_utf8(e.champ), depuis_utf8(e.table), f});
        case cause_base::sans_ligne: return remplir(r::sans_ligne, {depuis_utf8(e.table), f});
        // Leaves the switch for the general sentence below, which also gives the numeric code.
        case cause_base::autre: break;
    }
    return remplir(r::autre, {f, depuis_utf8(std::to_string(e.code)), depuis_utf8(e.message_sqlite)});
}

}  // namespace vorel
