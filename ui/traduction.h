#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace vorel {

// Qt's own texts (standard buttons, pickers, context menus) in French and a
// French locale, whatever the system's language. Returns false, and says
// nothing, when Qt's French translation is not in `dossier`.
bool passer_en_francais(QCoreApplication& application,
                        const QString& dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// Its two halves, for a start that needs Qt's words only once its window is
// shown: the locale, then the translation.
void choisir_locale_francaise();
bool traduire_qt_en_francais(QCoreApplication& application,
                             const QString& dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace vorel
