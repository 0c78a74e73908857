/*
 * Adapts Qt's plain text editor to the zone_jeu interface, through which text, colours and font
 * are read and set. Colours live in the palette, Base behind and Text in front; two overridden
 * events report a loss of focus and keep the wheel from zooming.
 */
#include "boite_texte.h"

#include <QFocusEvent>
#include <QWheelEvent>

#include "perte_focus.h"

namespace vorel {

boite_texte::boite_texte(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Qualified, because the bare name would find this member, which takes no argument.
QString boite_texte::texte_exact() const { return vorel::texte_exact(*document()); }

void boite_texte::remplacer_texte(const QString& texte) {
    if (texte_exact() != texte) setPlainText(texte);
}

QColor boite_texte::couleur_fond() const { return palette().color(QPalette::Base); }

QColor boite_texte::couleur_texte() const { return palette().color(QPalette::Text); }

QFont boite_texte::police() const { return font(); }

void boite_texte::appliquer_couleur_fond(const QColor& couleur) {
    changer_couleur_palette(*this, QPalette::Base, couleur);
}

void boite_texte::appliquer_couleur_texte(const QColor& couleur) {
    changer_couleur_palette(*this, QPalette::Text, couleur);
}

void boite_texte::appliquer_police(const QFont& police) { setFont(police); }

void boite_texte::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    // Sent after the base class has handled the event, and only for reasons that the helper
    // accepts.
    if (focus_vers_autre_controle(e->reason())) emit focus_quitte();
}

void boite_texte::wheelEvent(QWheelEvent* e) {
    defiler_sans_zoom(e, [this](QWheelEvent* d) { QPlainTextEdit::wheelEvent(d); });
}

void defiler_sans_zoom(QWheelEvent* e, const std::function<void(QWheelEvent*)>& defiler) {
    if (!(e->modifiers() & Qt::ControlModifier)) {
        defiler(e);
        return;
    }
    QWheelEvent sans_ctrl(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                          e->modifiers() & ~Qt::ControlModifier, e->phase(), e->inverted(), e->source());
    defiler(&sans_ctrl);
    // Qt looks at the original event, not the copy, to decide whether the parent gets the wheel
    // too.
    e->setAccepted(sans_ctrl.isAccepted());
}

}  // namespace vorel
