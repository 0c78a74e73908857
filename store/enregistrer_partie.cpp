#include "enregistrer_partie.h"

#include <sqlite3.h>

#include "core/messages.h"
#include "ecrire_premiere_ligne.h"
#include "noms_base.h"
#include "raison_erreur.h"
#include "requete.h"
#include "texte_utf8.h"

namespace vorel {

namespace {

int executer(base_partie& base, const char* sql) {
    requete q(base.connexion(), sql);
    return q.executer();
}

// Both rows or neither: the saved texts and the saved count never disagree.
std::optional<erreur_base> ecrire_partie(base_partie& base, const etat_partie& etat) {
    // IMMEDIATE takes the write lock now, so that a copy holding the file is
    // met here, within the busy timeout, rather than halfway.
    if (const int code = executer(base, "BEGIN IMMEDIATE"); code != SQLITE_DONE) {
        return erreur_sqlite(code, base.fichier(), table_donnees);
    }
    auto erreur = ecrire_premiere_ligne(base, table_donnees,
                                        {{std::string(champ_base), en_utf8(etat.ref)},
                                         {std::string(champ_result), en_utf8(etat.soluce)},
                                         {std::string(champ_propal), en_utf8(etat.propal)},
                                         {std::string(champ_lettres), en_utf8(etat.lettres)}});
    if (!erreur) {
        erreur = ecrire_premiere_ligne(
            base, table_compteurs,
            {{std::string(champ_nb_lettres), std::int64_t{etat.lettres_restantes}}});
    }
    if (!erreur) {
        if (const int code = executer(base, "COMMIT"); code != SQLITE_DONE) {
            erreur = erreur_sqlite(code, base.fichier(), table_compteurs);
        }
    }
    // A failed COMMIT may already have rolled back by itself.
    if (erreur && !sqlite3_get_autocommit(base.connexion())) executer(base, "ROLLBACK");
    return erreur;
}

}  // namespace

std::optional<message> enregistrer_partie(base_partie& base, etat_partie& etat) {
    if (etat.ref.empty()) return message_reference_absente;
    if (const auto erreur = ecrire_partie(base, etat)) {
        return message{icone_message::erreur,
                       U"La partie n'a pas été enregistrée : " + erreur->raison + U"."};
    }
    etat.marque_enregistre = true;
    return std::nullopt;
}

}  // namespace vorel
