#include "zone_proposition.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTextCursor>

#include "perte_focus.h"

namespace vorel {

zone_proposition::zone_proposition(QWidget* parent) : QTextEdit(parent), zone_jeu(this) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // The right button pastes: no context menu over it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // A selection the area shows while it has not the focus would paint over
    // the red word that the mismatch dialog's OK leaves selected.
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    setPalette(p);
    connect(this, &QTextEdit::textChanged, this, [this] {
        QString texte = texte_exact();
        if (texte == texte_connu_) return;
        texte_connu_ = std::move(texte);
        emit texte_modifie();
    });
}

QString zone_proposition::texte_exact() const { return vorel::texte_exact(*document()); }

void zone_proposition::remplacer_texte(const QString& texte) {
    if (texte_exact() == texte) return;
    // setPlainText gives the new text the format at the caret: the red of a
    // marked word must not spread.
    setCurrentCharFormat(format_zone_);
    setPlainText(texte);
    moveCursor(QTextCursor::End);
}

void zone_proposition::appliquer_a_tout(const QTextCharFormat& format) {
    format_zone_.merge(format);
    // Character formats only: a block format merged over the whole document
    // leaves the area painted empty.
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(format);
    c.clearSelection();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
    mergeCurrentCharFormat(format);
}

void zone_proposition::appliquer_couleur_texte(const QColor& couleur) {
    zone_jeu::appliquer_couleur_texte(couleur);
    QTextCharFormat f;
    f.setForeground(couleur);
    appliquer_a_tout(f);
}

void zone_proposition::appliquer_police(const QFont& police) {
    zone_jeu::appliquer_police(police);
    QTextCharFormat f;
    f.setFontWeight(police.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(police.italic());
    f.setFontPointSize(police.pointSizeF());
    f.setFontFamilies({police.family()});
    appliquer_a_tout(f);
}

void zone_proposition::colorer(int debut, int fin, const QColor& couleur) {
    QTextCursor c(document());
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(couleur);
    c.mergeCharFormat(f);
    setTextCursor(c);
}

void zone_proposition::focusOutEvent(QFocusEvent* e) {
    QTextEdit::focusOutEvent(e);
    if (focus_vers_autre_controle(e->reason())) emit focus_quitte();
}

void zone_proposition::mousePressEvent(QMouseEvent* e) {
    // The middle button would paste the desktop's selection on its release.
    if (e->button() != Qt::MiddleButton) QTextEdit::mousePressEvent(e);
    emit bouton_presse(e->button() == Qt::RightButton);
}

void zone_proposition::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton) QTextEdit::mouseReleaseEvent(e);
}

void zone_proposition::wheelEvent(QWheelEvent* e) {
    defiler_sans_zoom(e, [this](QWheelEvent* d) { QTextEdit::wheelEvent(d); });
}

}  // namespace vorel
