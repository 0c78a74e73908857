/*
 * Puts Qt's two modal dialogs behind the picker interface, turning each one's own sign of a cancel
 * into an empty optional.
 */
#include "selecteur_apparence.h"

#include <QColorDialog>
#include <QFontDialog>

namespace vorel {

namespace {

class selecteur_qt final : public selecteur_apparence {
public:
    std::optional<QColor> choisir_couleur(QWidget* parent, const QColor& depart) override {
        const QColor c = QColorDialog::getColor(depart, parent);
        // A cancelled colour dialog returns an invalid colour.
        if (!c.isValid()) return std::nullopt;
        return c;
    }

    std::optional<QFont> choisir_police(QWidget* parent, const QFont& depart) override {
        bool choisi = false;
        const QFont f = QFontDialog::getFont(&choisi, depart, parent);
        // On cancel getFont still returns a usable font, the starting one, so only the flag tells
        // the two cases apart.
        if (!choisi) return std::nullopt;
        return f;
    }
};

}  // namespace

std::unique_ptr<selecteur_apparence> selecteur_dialogues_qt() {
    return std::make_unique<selecteur_qt>();
}

}  // namespace vorel
