/*
 * Reads and changes the look of a text area through its widget's own palette and font, so no
 * second copy has to be kept in step. The free functions below handle exact text, palette colours
 * and wheel events for either kind of box.
 */
#include "zone_jeu.h"

#include <QAbstractScrollArea>
#include <QTextDocument>
#include <QWheelEvent>

namespace vorel {

zone_jeu::zone_jeu(QAbstractScrollArea* controle) : controle_(*controle) {
    controle_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QColor zone_jeu::couleur_fond() const { return controle_.palette().color(QPalette::Base); }

QColor zone_jeu::couleur_texte() const { return controle_.palette().color(QPalette::Text); }

QFont zone_jeu::police() const { return controle_.font(); }

void zone_jeu::appliquer_couleur_fond(const QColor& couleur) {
    changer_couleur_palette(controle_, QPalette::Base, couleur);
}

void zone_jeu::appliquer_couleur_texte(const QColor& couleur) {
    changer_couleur_palette(controle_, QPalette::Text, couleur);
}

void zone_jeu::appliquer_police(const QFont& police) { controle_.setFont(police); }

QString texte_exact(const QTextDocument& document) {
    QString texte = document.toRawText();
    // Each separator is replaced by one character, so indices in the result still match cursor
    // positions in the document.
    texte.replace(QChar::ParagraphSeparator, u'\n');
    texte.replace(QChar::LineSeparator, u'\n');
    return texte;
}

void changer_couleur_palette(QWidget& controle, QPalette::ColorRole role, const QColor& couleur) {
    QPalette p = controle.palette();
    // Without a colour group, setColor() covers active, inactive and disabled alike.
    p.setColor(role, couleur);
    controle.setPalette(p);
}

void defiler_sans_zoom(QWheelEvent* e, const std::function<void(QWheelEvent*)>& defiler) {
    if (!(e->modifiers() & Qt::ControlModifier)) {
        defiler(e);
        return;
    }
    // Modifiers are changed on a copy of the event: all else stays the same, and the handler sees
    // an ordinary scroll.
    QWheelEvent sans_ctrl(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                          e->modifiers() & ~Qt::ControlModifier, e->phase(), e->inverted(), e->source());
    defiler(&sans_ctrl);
    // Qt looks at the original event to decide whether the parent gets it, so the copy's answer is
    // carried back.
    e->setAccepted(sans_ctrl.isAccepted());
}

}  // namespace vorel
