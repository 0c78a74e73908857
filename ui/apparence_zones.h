#pragma once

#include <memory>
#include <optional>

#include <QColor>
#include <QFont>

#include "core/apparence.h"
#include "selecteur_apparence.h"

class QWidget;

namespace vorel {

class partie_en_cours;
struct formulaire_principal;

// The look of the four text areas of the main window: the saved look
// applied at start, and each colour or font the user picks, shown at once
// and written to the game through `partie`.
class apparence_zones {
public:
    // Boxes and pickers open over `fenetre`; `formulaire` holds the areas.
    apparence_zones(QWidget* fenetre, partie_en_cours* partie, const formulaire_principal& formulaire,
                    std::unique_ptr<selecteur_apparence> selecteur);

    void appliquer_apparence(const apparence& reglages);
    void choisir_couleur(zone_texte zone, genre_couleur genre);
    void choisir_police(zone_texte zone);

private:
    QColor couleur_zone(zone_texte zone, genre_couleur genre) const;
    void appliquer_couleur(zone_texte zone, genre_couleur genre, const QColor& couleur);

    QWidget* fenetre_;
    partie_en_cours* partie_;
    const formulaire_principal& formulaire_;
    std::unique_ptr<selecteur_apparence> selecteur_;
    // The pickers start from the last choice made in them during the run.
    std::optional<QColor> couleur_choisie_;
    std::optional<QFont> police_choisie_;
};

}  // namespace vorel
