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
    zone_simple* zone_ref = nullptr;
    zone_simple* zone_soluce = nullptr;
    zone_proposition* zone_propal = nullptr;
    zone_simple* zone_lettres = nullptr;
    QLabel* compte_trouvees = nullptr;
    QLabel* compte_restantes = nullptr;
    QPushButton* bouton_effacer_proposition = nullptr;
    QPushButton* bouton_initialiser = nullptr;
    QPushButton* bouton_enregistrer = nullptr;
    QPushButton* bouton_copier = nullptr;
    QPushButton* bouton_generer = nullptr;
    QPushButton* bouton_quitter = nullptr;

    // The text area that shows `zone`.
    zone_jeu* zone_de(zone_texte zone) const;
};

// The controls, their captions and their designed places, in the central
// area of `fenetre`: at its default size the window is as designed.
formulaire_principal creer_controles(QMainWindow& fenetre);

}  // namespace vorel
