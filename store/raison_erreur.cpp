/*
 * Pairs a result code with a French sentence naming the file and, where it helps, the table. The
 * public functions share the quoting helpers, but only erreur_sqlite() picks its sentence from the
 * code; the other two report conditions that their callers found and fix both code and sentence
 * themselves.
 */
#include "raison_erreur.h"

#include <sqlite3.h>

#include <string>

#include "texte_utf8.h"

namespace vorel {

namespace {

texte guillemets(std::string_view nom) { return U"« " + depuis_utf8(nom) + U" »"; }

texte guillemets_fichier(const std::filesystem::path& fichier) { return guillemets(fichier.string()); }

texte raison_code(int code, const std::filesystem::path& fichier, std::string_view table) {
    const texte f = guillemets_fichier(fichier);
    // SQLite keeps the primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 & 0xff
    // gives 10, which is SQLITE_IOERR.
    switch (code & 0xff) {  // the primary code, whatever the extended one says
        case SQLITE_CANTOPEN: return U"le fichier " + f + U" est introuvable ou ne peut pas être ouvert";
        case SQLITE_NOTADB: return U"le fichier " + f + U" n'est pas une base de données";
        case SQLITE_CORRUPT: return U"le fichier " + f + U" est endommagé";
        case SQLITE_READONLY: return U"le fichier " + f + U" est en lecture seule";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return U"le fichier " + f + U" est verrouillé par un autre programme";
        case SQLITE_IOERR: return U"le fichier " + f + U" n'a pas pu être lu ou écrit";
        case SQLITE_FULL: return U"le disque qui porte le fichier " + f + U" est plein";
        case SQLITE_PERM:
        case SQLITE_AUTH: return U"l'accès au fichier " + f + U" est refusé";
        case SQLITE_NOMEM: return U"la mémoire manque";
        case SQLITE_TOOBIG: return U"un texte est trop long pour le fichier " + f;
        // The one case that reads `table`; in the others it has no effect on the sentence.
        case SQLITE_ERROR:
            return U"il manque un champ dans la table " + guillemets(table) + U" du fichier " + f;
        // The full code is printed, not the masked one, so the extended detail is kept.
        default:
            return U"le fichier " + f + U" a renvoyé l'erreur SQLite n° " +
                   depuis_utf8(std::to_string(code));
    }
}

}  // namespace

erreur_base erreur_sqlite(int code, const std::filesystem::path& fichier, std::string_view table) {
    return {code, raison_code(code, fichier, table)};
}

// SQLITE_ERROR is paired with its own sentence here, because raison_code() would speak of a
// missing field for that code.
erreur_base erreur_table_absente(std::string_view table, const std::filesystem::path& fichier) {
    return {SQLITE_ERROR, U"la table " + guillemets(table) + U" est absente du fichier " +
                              guillemets_fichier(fichier)};
}

// A write that matches no row still ends in SQLITE_DONE, so this failure has to be given a code by
// hand.
erreur_base erreur_sans_ligne(std::string_view table, const std::filesystem::path& fichier) {
    return {SQLITE_NOTFOUND, U"la table " + guillemets(table) + U" du fichier " +
                                 guillemets_fichier(fichier) + U" n'a aucune ligne"};
}

}  // namespace vorel
