#include "boite_texte.h"

#include <QFocusEvent>

#include "perte_focus.h"

namespace vorel {

boite_texte::boite_texte(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void boite_texte::remplacer_texte(const QString& texte) {
    if (toPlainText() != texte) setPlainText(texte);
}

void boite_texte::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (focus_vers_autre_controle(e->reason())) emit focus_quitte();
}

}  // namespace vorel
