#pragma once

class QAction;
class QMainWindow;

namespace vorel {

class apparence_zones;
class partie_en_cours;

// The entries of the main window's menus and keys that run one of its
// operations; the window connects each to its own.
struct menus_principaux {
    QAction* effacer_donnees = nullptr;
    QAction* quitter_menu = nullptr;
    QAction* enregistrer_touche = nullptr;
    QAction* version = nullptr;
    QAction* annuler = nullptr;
    QAction* retablir = nullptr;
    QAction* ouvrir_journal = nullptr;
    QAction* apercu = nullptr;
};

// The menu bar of `fenetre`, opened from the keyboard as on the desktop.
// Its appearance entries go to `apparence`; its undo entries say, as
// `partie` announces it, what they would undo or redo.
menus_principaux creer_menus(QMainWindow& fenetre, const partie_en_cours& partie, apparence_zones& apparence);

}  // namespace vorel
