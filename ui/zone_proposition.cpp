#include "zone_proposition.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTextCursor>

#include "perte_focus.h"

namespace vorel {

zone_proposition::zone_proposition(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The right button pastes: no context menu over it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QTextEdit::textChanged, this, [this] {
        const QString texte = toPlainText();
        if (texte == texte_connu_) return;
        texte_connu_ = texte;
        emit texte_modifie();
    });
}

void zone_proposition::remplacer_texte(const QString& texte) {
    if (toPlainText() == texte) return;
    setPlainText(texte);
    appliquer_a_tout({});
}

void zone_proposition::appliquer_a_tout(const QTextCharFormat& format) {
    format_zone_.merge(format);
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(format_zone_);
    // An empty line takes its block's format when the caret comes back to it.
    c.mergeBlockCharFormat(format_zone_);
    c.clearSelection();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
    mergeCurrentCharFormat(format_zone_);
}

void zone_proposition::appliquer_couleur_texte(const QColor& couleur) {
    couleur_ = couleur;
    QTextCharFormat f;
    f.setForeground(couleur);
    appliquer_a_tout(f);
}

void zone_proposition::appliquer_police(const QFont& police) {
    QTextCharFormat f;
    f.setFontWeight(police.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(police.italic());
    f.setFontPointSize(police.pointSizeF());
    f.setFontFamilies({police.family()});
    police_ = police;
    setFont(police);
    appliquer_a_tout(f);
}

QColor zone_proposition::couleur_texte() const {
    return couleur_.value_or(palette().color(QPalette::Text));
}

QFont zone_proposition::police() const { return police_.value_or(font()); }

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
    QTextEdit::mousePressEvent(e);
    emit bouton_presse(e->button() == Qt::RightButton);
}

}  // namespace vorel
