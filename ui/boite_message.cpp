#include "boite_message.h"

#include <QMessageBox>

#include "jeu/conversion_texte.h"
#include "core/catalogue.h"

namespace vorel {

namespace {

QMessageBox::Icon icone_qt(icone_message icone) {
    switch (icone) {
        case icone_message::erreur: return QMessageBox::Critical;
        case icone_message::avertissement: return QMessageBox::Warning;
        case icone_message::question: return QMessageBox::Question;
        case icone_message::aucune: break;
    }
    // Reached through aucune; the switch has no default, so a compiler can warn about a new kind
    // left out.
    return QMessageBox::NoIcon;
}

}  // namespace

bool montrer_message(QWidget* parent, const message& m) {
    const bool question = m.icone == icone_message::question || m.non_par_defaut;
    QMessageBox boite(icone_qt(m.icone), vers_qstring(nom_programme), vers_qstring(m.texte_message),
                      question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    boite.setDefaultButton(m.non_par_defaut ? QMessageBox::No : question ? QMessageBox::Yes : QMessageBox::Ok);
    // Escape and the title bar's close stay, as No does.
    if (question) boite.setEscapeButton(QMessageBox::No);
    // A plain text keeps the lone carriage return as a line break.
    boite.setTextFormat(Qt::PlainText);
    // A question closed any other way than by Yes is answered No.
    return boite.exec() == QMessageBox::Yes || !question;
}

}  // namespace vorel
