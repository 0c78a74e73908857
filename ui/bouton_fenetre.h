#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace vorel {

// A button of the main window: Enter and Return press it as Space does (a
// QPushButton takes them only as the default button of a dialog).
class bouton_fenetre : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (entree && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace vorel
