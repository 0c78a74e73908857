#pragma once

#include <QPlainTextEdit>

#include "zone_jeu.h"

namespace vorel {

// A plain multi-line text area of the window (reference, found text,
// remaining letters).
class zone_simple : public QPlainTextEdit, public zone_jeu {
    Q_OBJECT

public:
    explicit zone_simple(QWidget* parent);

    QString texte_exact() const override;
    // Only when the text differs, so that the caret and the undo history of
    // an unchanged area stay.
    void remplacer_texte(const QString& texte) override;

signals:
    void focus_quitte();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

}  // namespace vorel
