#pragma once

#include <QDialog>

#include "core/texte.h"

class QPushButton;
class QTextBrowser;

namespace vorel {

// A forum post shown as the forum shows it (colours, bold, fixed-width
// text, line breaks), made from the very text that its "Copier" button puts
// on the clipboard. It does not block the window it belongs to.
class apercu_forum : public QDialog {
    Q_OBJECT

public:
    apercu_forum(QWidget* parent, const char32_t* titre);

    // Shows `message`, and brings the preview to the front.
    void montrer(texte message);

private:
    texte message_;
    QTextBrowser* rendu_;
    QPushButton* bouton_copier_;
};

}  // namespace vorel
