#pragma once

#include <memory>
#include <optional>

#include <QColor>
#include <QFont>

class QWidget;

namespace vorel {

// The colour and font pickers of the appearance entries; nothing when the
// user cancels. Tests put their own in place of the dialogs.
class selecteur_apparence {
public:
    virtual ~selecteur_apparence() = default;
    virtual std::optional<QColor> choisir_couleur(QWidget* parent, const QColor& depart) = 0;
    virtual std::optional<QFont> choisir_police(QWidget* parent, const QFont& depart) = 0;
};

// Qt's QColorDialog and QFontDialog.
std::unique_ptr<selecteur_apparence> selecteur_dialogues_qt();

}  // namespace vorel
