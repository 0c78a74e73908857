#pragma once

#include <QPlainTextEdit>

namespace vorel {

// A plain multi-line text area of the window (reference, found text,
// remaining letters).
class boite_texte : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit boite_texte(QWidget* parent);

    // Replaces the text only when it differs, so that the caret and the
    // undo history of an unchanged box stay.
    void remplacer_texte(const QString& texte);

signals:
    void focus_quitte();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace vorel
