#pragma once

#include "core/apparence.h"

class QLabel;
class QMainWindow;
class QPushButton;

namespace vorel {

class zone_jeu;
class zone_proposition;
class zone_simple;

// The controls of the main window that show the game's values and take the
// user's clicks, laid out as designed. The window owns them.
struct formulaire_principal {
    zone_simple* zone_ref_ = nullptr;
    zone_simple* zone_soluce_ = nullptr;
    zone_proposition* zone_propal_ = nullptr;
    zone_simple* zone_lettres_ = nullptr;
    QLabel* compte_trouvees_ = nullptr;
    QLabel* compte_restantes_ = nullptr;
    QPushButton* bouton_effacer_proposition_ = nullptr;
    QPushButton* bouton_initialiser_ = nullptr;
    QPushButton* bouton_enregistrer_ = nullptr;
    QPushButton* bouton_copier_ = nullptr;
    QPushButton* bouton_generer_ = nullptr;
    QPushButton* bouton_quitter_ = nullptr;

    // The text area that shows `zone`.
    zone_jeu* zone_de(zone_texte zone) const;
};

// The controls, their captions and their designed places, in the central
// area of `fenetre`: at its default size the window is as designed.
formulaire_principal creer_controles(QMainWindow& fenetre);

}  // namespace vorel
