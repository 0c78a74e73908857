/*
 * Plain text box that skips redundant text replacements and filters which focus losses it signals.
 */
#include "zone_simple.h"

#include <QFocusEvent>
#include <QWheelEvent>

#include "perte_focus.h"

namespace vorel {

zone_simple::zone_simple(QWidget* parent) : QPlainTextEdit(parent), zone_jeu(this) { setTabChangesFocus(true); }

// The vorel:: prefix is needed because this member hides the free function.
QString zone_simple::texte_exact() const { return vorel::texte_exact(*document()); }

void zone_simple::remplacer_texte(const QString& texte) {
    if (texte_exact() != texte) setPlainText(texte);
}

void zone_simple::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (focus_vers_autre_controle(e->reason())) emit focus_quitte();
}

void zone_simple::wheelEvent(QWheelEvent* e) {
    // The qualified base call avoids virtual dispatch back into this override.
    defiler_sans_zoom(e, [this](QWheelEvent* d) { QPlainTextEdit::wheelEvent(d); });
}

}  // namespace vorel
