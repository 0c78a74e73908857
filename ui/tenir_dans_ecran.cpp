#include "tenir_dans_ecran.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "geometrie.h"

namespace vorel {

namespace {

class suivi_premier_cadre final : public QObject {
public:
    explicit suivi_premier_cadre(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {}

    bool eventFilter(QObject* objet, QEvent* e) override {
        // The frame the window manager gave may not fit where the allowance did.
        const bool place = e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize;
        if (objet == &fenetre_ && place && !cadre_connu_ && fenetre_.isVisible() &&
            fenetre_.frameGeometry() != fenetre_.geometry()) {
            cadre_connu_ = true;
            if (fenetre_.screen() && !fenetre_.screen()->availableGeometry().contains(fenetre_.frameGeometry()))
                tenir_dans_ecran(fenetre_);
        }
        return false;
    }

private:
    QWidget& fenetre_;
    bool cadre_connu_ = false;
};

}  // namespace

void tenir_dans_ecran(QWidget& fenetre) {
    const QScreen* ecran = fenetre.screen();
    if (!ecran) return;
    // Before the window is first shown its frame is not known: a title bar
    // of two lines of the caption's font is allowed for, and the window
    // checks again once it has its frame.
    QMargins bords(0, 2 * fenetre.fontMetrics().height(), 0, 0);
    if (fenetre.frameGeometry() != fenetre.geometry()) {
        const QRect cadre = fenetre.frameGeometry(), interieur = fenetre.geometry();
        bords = QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(),
                         cadre.right() - interieur.right(), cadre.bottom() - interieur.bottom());
    }
    const QRect libre = ecran->availableGeometry();
    const QSize en_plus(bords.left() + bords.right(), bords.top() + bords.bottom());
    // Sized first: the resize of the first show would otherwise place the
    // inside where the frame was meant to be, with the title bar above the screen.
    fenetre.layout()->activate();
    fenetre.resize(fenetre.sizeHint().boundedTo(libre.size() - en_plus).expandedTo(fenetre.minimumSizeHint()));
    // The outer frame, title bar included, 200 twips from the screen's
    // corner, or nearer it where the free area would not hold it there.
    QRect cadre(ecran->geometry().topLeft() + QPoint(pixels(200), pixels(200)), fenetre.size() + en_plus);
    if (cadre.right() > libre.right()) cadre.moveRight(libre.right());
    if (cadre.bottom() > libre.bottom()) cadre.moveBottom(libre.bottom());
    if (cadre.left() < libre.left()) cadre.moveLeft(libre.left());
    if (cadre.top() < libre.top()) cadre.moveTop(libre.top());
    fenetre.move(cadre.topLeft());
}

void verifier_premier_cadre(QWidget& fenetre) { fenetre.installEventFilter(new suivi_premier_cadre(fenetre)); }

}  // namespace vorel
