/*
 * Builds a fixed-size, non-modal dialog once, its controls placed in twips, and fills it again at
 * each call of `montrer`. The constructor leaves three value labels empty beside their captions;
 * `montrer` writes the found word, the proposed word and the number into them, then brings the
 * window to the front. OK hides the dialog and emits `ok_presse`, on which the main window colours
 * the proposed word.
 */
#include "dialogue_ecart.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "jeu/conversion_texte.h"
#include "core/catalogue.h"
#include "geometrie.h"
#include "jeu/polices.h"

namespace vorel {

namespace {

// A warning sign: a yellow triangle with an exclamation mark.
QPixmap dessiner_image() {
    QPixmap image(64, 64);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the outline, 1.5 pixels each side: the base at 59 reaches 60.5, still
    // inside the 64-pixel image.
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(255, 210, 0));
    p.drawPolygon(QPolygonF({QPointF(32, 4), QPointF(61, 59), QPointF(3, 59)}));
    // With the 3-pixel pen still set, the bar (down to 44) and the dot (from 47) would each grow
    // by 1.5 and touch at 45.5.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(28, 20, 8, 24), 3, 3);
    p.drawEllipse(QRectF(28, 47, 8, 8));
    return image;
}

QLabel* etiquette(QWidget* parent, const char* nom, const char32_t* texte, int gauche, int haut,
                  int largeur, int hauteur, bool gras) {
    auto* l = new QLabel(vers_qstring(texte), parent);
    // The words come from the game's texts: shown as typed, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString::fromUtf8(nom));
    l->setFont(police_interface(12, gras));
    l->setGeometry(rectangle_twips(gauche, haut, largeur, hauteur));
    return l;
}

}  // namespace

dialogue_ecart::dialogue_ecart(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("form_message"));
    setWindowTitle(vers_qstring(textes_ecart::titre));
    setModal(false);
    setFixedSize(taille_twips(7560, 4425));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(dessiner_image());
    image->setScaledContents(true);
    image->setGeometry(rectangle_twips(120, 120, 660, 660));

    // A caption takes the size its text needs in the font shown, its top left corner kept, so the
    // width and height passed for it do not last. The value labels skip this: they are still empty
    // here and keep their full box for later words.
    const auto ajuster = [](QLabel* l) { l->adjustSize(); };
    ajuster(etiquette(this, "Label1",
                      textes_ecart::explication, 480, 1080, 6750, 300, false));
    ajuster(etiquette(this, "label_soluce", textes_ecart::libelle_mot_soluce, 600, 1560, 1500, 300, false));
    ajuster(etiquette(this, "label_propal", textes_ecart::libelle_mot_propose, 600, 2040, 1770, 300, false));
    ajuster(etiquette(this, "label_position", textes_ecart::libelle_position, 600, 2520, 1890, 300, false));
    mot_trouve_ = etiquette(this, "err_label_soluce", U"", 3120, 1560, 3495, 375, true);
    mot_propose_ = etiquette(this, "err_label_propal", U"", 3120, 2040, 3495, 375, true);
    numero_mot_ = etiquette(this, "err_label_position", U"", 3120, 2520, 3495, 375, true);
    // A screen reader reads the value as the name, the caption as its description.
    mot_trouve_->setAccessibleDescription(vers_qstring(textes_ecart::libelle_mot_soluce));
    mot_propose_->setAccessibleDescription(vers_qstring(textes_ecart::libelle_mot_propose));
    numero_mot_->setAccessibleDescription(vers_qstring(textes_ecart::libelle_position));
    auto* consigne = etiquette(
        this, "Label2",
        textes_ecart::consigne, 840, 3360, 4455, 735, true);
    consigne->setWordWrap(true);

    auto* bouton_ok = new QPushButton(vers_qstring(textes_ecart::ok), this);
    bouton_ok->setObjectName(QStringLiteral("bt_non"));
    bouton_ok->setFont(police_interface(9.75, true));
    bouton_ok->setGeometry(rectangle_twips(5880, 3720, 1095, 375));
    bouton_ok->setDefault(true);
    // Hidden, not deleted, so the same dialog can be shown again; hidden first, so that receivers
    // of the signal find it already gone.
    connect(bouton_ok, &QPushButton::clicked, this, [this] {
        hide();
        emit ok_presse();
    });
}

void dialogue_ecart::montrer(const ecart_mots& ecart) {
    mot_trouve_->setText(vers_qstring(ecart.mot_trouve));
    mot_propose_->setText(vers_qstring(ecart.mot_propose));
    numero_mot_->setText(QString::number(ecart.numero_mot));
    // Centred only when it comes up from hidden: a dialog already open stays where the user moved
    // it.
    if (!isVisible()) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            QRect cadre = frameGeometry();
            cadre.moveCenter(ecran->availableGeometry().center());
            // `move` places a window by its frame, hence the frame's rectangle above and not the
            // contents' one.
            move(cadre.topLeft());
        }
        show();
    }
    raise();
    activateWindow();
}

}  // namespace vorel
