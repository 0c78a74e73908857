/*
 * Reports a mismatch between the found word and the proposed word in a fixed-size dialog that
 * leaves the rest of the program usable. The constructor builds the whole form once, with three
 * empty value labels; each call to montrer fills them from an ecart_mots and brings the dialog
 * forward, so one dialog serves for later mismatches too. Pressing OK hides it and emits
 * ok_presse, which lets a connected receiver carry on.
 */
#include "form_message.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "conversion_texte.h"
#include "geometrie.h"
#include "polices.h"

namespace vorel {

namespace {

// A warning sign: a yellow triangle with an exclamation mark.
QPixmap dessiner_image() {
    QPixmap image(64, 64);
    // A new QPixmap holds undefined pixels, so it is cleared before the painter draws on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(255, 210, 0));
    p.drawPolygon(QPolygonF({QPointF(32, 4), QPointF(61, 59), QPointF(3, 59)}));
    // Without this the 3-pixel outline would also go round the mark. Bar and dot both span x = 28
    // to 36, centred under the apex at 32.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(28, 20, 8, 24), 3, 3);
    p.drawEllipse(QRectF(28, 47, 8, 8));
    return image;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, int gauche, int haut,
                  int largeur, int hauteur, bool gras) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromUtf8(nom));
    l->setFont(police_interface(12, gras));
    l->setGeometry(rectangle_twips(gauche, haut, largeur, hauteur));
    return l;
}

}  // namespace

form_message::form_message(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("form_message"));
    setWindowTitle(QStringLiteral("Vorel"));
    setModal(false);
    setFixedSize(taille_twips(7560, 4425));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(dessiner_image());
    image->setScaledContents(true);
    image->setGeometry(rectangle_twips(120, 120, 660, 660));

    // A caption is resized to its text from a fixed top-left corner, so the width and height
    // passed for it do not last. The value labels further down are still empty and keep theirs:
    // 3495 by 375 twips become 233 by 25 pixels.
    const auto ajuster = [](QLabel* l) { l->adjustSize(); };
    ajuster(etiquette(this, "Label1",
                      QStringLiteral("Les zones Texte trouvé et Proposition sont de tailles différentes."),
                      480, 1080, 6750, 300, false));
    ajuster(etiquette(this, "label_soluce", QStringLiteral("Texte trouvé ="), 600, 1560, 1500, 300, false));
    ajuster(etiquette(this, "label_propal", QStringLiteral("Texte proposé = "), 600, 2040, 1770, 300, false));
    ajuster(etiquette(this, "label_position", QStringLiteral("Position du mot = "), 600, 2520, 1890, 300,
                      false));
    err_label_soluce_ = etiquette(this, "err_label_soluce", {}, 3120, 1560, 3495, 375, true);
    err_label_propal_ = etiquette(this, "err_label_propal", {}, 3120, 2040, 3495, 375, true);
    err_label_position_ = etiquette(this, "err_label_position", {}, 3120, 2520, 3495, 375, true);
    // A screen reader reads the value as the name, the caption as its description.
    err_label_soluce_->setAccessibleDescription(QStringLiteral("Texte trouvé ="));
    err_label_propal_->setAccessibleDescription(QStringLiteral("Texte proposé = "));
    err_label_position_->setAccessibleDescription(QStringLiteral("Position du mot = "));
    auto* consigne = etiquette(
        this, "Label2",
        QStringLiteral("Merci de corriger le mot proposé et de resoumettre la vérification."), 840, 3360,
        4455, 735, true);
    consigne->setWordWrap(true);

    auto* bt_non = new QPushButton(QStringLiteral("OK"), this);
    bt_non->setObjectName(QStringLiteral("bt_non"));
    bt_non->setFont(police_interface(9.75, true));
    bt_non->setGeometry(rectangle_twips(5880, 3720, 1095, 375));
    bt_non->setDefault(true);
    // The signal is tied to the button alone: closing the dialog from its title bar does not pass
    // through here.
    connect(bt_non, &QPushButton::clicked, this, [this] {
        hide();
        emit ok_presse();
    });
}

void form_message::montrer(const ecart_mots& ecart) {
    err_label_soluce_->setText(vers_qstring(ecart.mot_trouve));
    err_label_propal_->setText(vers_qstring(ecart.mot_propose));
    err_label_position_->setText(QString::number(ecart.numero_mot));
    // Only a hidden dialog is centred, so one that the user moved and left open stays in place
    // while its values change. With no primary screen it is shown without being moved.
    if (!isVisible()) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            QRect cadre = frameGeometry();
            cadre.moveCenter(ecran->availableGeometry().center());
            move(cadre.topLeft());
        }
        show();
    }
    raise();
    activateWindow();
}

}  // namespace vorel
