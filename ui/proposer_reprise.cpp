#include "proposer_reprise.h"

#include <QCoreApplication>

#include "boite_message.h"
#include "core/catalogue.h"
#include "traduction.h"

namespace vorel {

bool proposer_reprise(const texte& nom_copie) {
    // The box comes before the window's first frame, and Qt's translation with it.
    if (auto* application = QCoreApplication::instance()) traduire_qt_en_francais(*application);
    return montrer_message(nullptr, {icone_message::question, remplir(reprendre_copie_recuperation, {nom_copie})});
}

}  // namespace vorel
