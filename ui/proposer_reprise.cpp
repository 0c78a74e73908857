#include "proposer_reprise.h"

#include <QCoreApplication>

#include "boite_message.h"
#include "core/catalogue.h"
#include "core/texte_utf8.h"
#include "store/chemin_utf8.h"
#include "traduction.h"

namespace vorel {

std::optional<partie_gardee> proposer_reprise(const base_partie& base, const journal& journal_enregistre,
                                              const etat_partie& etat) {
    copie_recuperation copie(base.fichier());
    if (!copie.existe()) return std::nullopt;
    std::optional<partie_gardee> gardee = copie.lire();
    // Unreadable: left as it is, for the next write to replace.
    if (!gardee) return std::nullopt;
    if (gardee->textes == textes_de(etat) && gardee->journal == journal_enregistre) {
        copie.supprimer();  // it holds nothing that the game file lacks
        return std::nullopt;
    }
    // The box comes before the window's first frame, and Qt's translation with it.
    if (auto* application = QCoreApplication::instance()) traduire_qt_en_francais(*application);
    const texte nom = depuis_utf8(chemin_utf8(copie.fichier()));
    if (!montrer_message(nullptr, {icone_message::question, remplir(reprendre_copie_recuperation, {nom})})) {
        copie.supprimer();
        return std::nullopt;
    }
    return gardee;
}

}  // namespace vorel
