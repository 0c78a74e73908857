/*
 * Builds the main window's menu bar and its keyboard access, and hands back the actions that the
 * caller has to connect. The appearance entries are the exception: they are wired here, straight
 * to `apparence`. The undo and redo entries take their text and enabled state from the game, once
 * at creation and again at each announced change. The shortcuts that open the menus are made last,
 * because they are built from the titles already in the bar.
 */
#include "menus_principaux.h"

#include <array>
#include <optional>
#include <utility>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include "apparence_zones.h"
#include "core/catalogue.h"
#include "jeu/conversion_texte.h"
#include "jeu/partie_en_cours.h"

namespace vorel {

namespace {

// The twelve appearance entries, in menu order; no colour kind means a font entry.
struct action_apparence {
    const char* nom;
    const char32_t* libelle;
    zone_texte zone;
    std::optional<genre_couleur> genre;
};

// separateurs_apparence points into this table by index, so adding or moving a row also shifts the
// dividers: index 3 ends the four backgrounds and index 7 the four text colours.
const std::array<action_apparence, 12> actions_apparence{{
    {"mnu_fond_ref", textes_fenetre::fond_ref, zone_texte::ref, genre_couleur::fond},
    {"mnu_fond_trouvé", textes_fenetre::fond_soluce, zone_texte::soluce, genre_couleur::fond},
    {"mnu_fond_propal", textes_fenetre::fond_propal, zone_texte::propal, genre_couleur::fond},
    {"mnu_fond_lettres", textes_fenetre::fond_lettres, zone_texte::lettres, genre_couleur::fond},
    {"mnu_police_ref", textes_fenetre::couleur_texte_ref, zone_texte::ref, genre_couleur::texte},
    {"mnu_police_trouvé", textes_fenetre::couleur_texte_soluce, zone_texte::soluce, genre_couleur::texte},
    {"mnu_police_propal", textes_fenetre::couleur_texte_propal, zone_texte::propal, genre_couleur::texte},
    {"mnu_police_lettres", textes_fenetre::couleur_texte_lettres, zone_texte::lettres, genre_couleur::texte},
    {"mnu_font_ref", textes_fenetre::police_ref, zone_texte::ref, std::nullopt},
    {"mnu_font_soluce", textes_fenetre::police_soluce, zone_texte::soluce, std::nullopt},
    {"mnu_font_propal", textes_fenetre::police_propal, zone_texte::propal, std::nullopt},
    {"mnu_font_lettres", textes_fenetre::police_lettres, zone_texte::lettres, std::nullopt},
}};

// The program's keys work from each of its windows (the journal, the
// previews, the mismatch dialog), never through a modal box.
void partout(QAction* action, const QKeySequence& touches) {
    // With an application-wide context, two enabled actions on the same keys are ambiguous to Qt
    // and neither fires, so each sequence given here must be unique in the program.
    action->setShortcut(touches);
    action->setShortcutContext(Qt::ApplicationShortcut);
}

// A divider stands after these entries.
constexpr std::array<std::pair<std::size_t, const char*>, 2> separateurs_apparence{
    {{3, "filler2"}, {7, "Filler4"}}};

// Each entry says what it would undo or redo: a check or a cleared page.
void nommer_annulations(QAction* annuler, QAction* retablir, const partie_en_cours& partie) {
    // Everything is read again from the game rather than adjusted, so this can be called at any
    // time and any number of times.
    annuler->setEnabled(partie.annulable());
    retablir->setEnabled(partie.retablissable());
    annuler->setText(vers_qstring(partie.libelle_annuler()));
    retablir->setText(vers_qstring(partie.libelle_retablir()));
}

// The action comes back without a caption and outside the menu: `menu` is only its owner here.
// nommer_annulations gives it its text, and creer_menu_partie inserts it.
QAction* action_de_pile(QMenu* menu, const char* nom, const QKeySequence& touches) {
    auto* action = new QAction(menu);
    action->setObjectName(QString::fromUtf8(nom));
    partout(action, touches);
    return action;
}

void creer_menu_partie(QMainWindow& fenetre, const partie_en_cours& partie, menus_principaux& menus) {
    QMenu* menu = fenetre.menuBar()->addMenu(vers_qstring(textes_journal::menu_partie));
    menu->setObjectName(QStringLiteral("mnu_partie"));
    // Ctrl+Z and Ctrl+Shift+Z stay with the text areas, for their own typing.
    menus.annuler =
        action_de_pile(menu, "mnu_annuler_verification", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    menus.retablir =
        action_de_pile(menu, "mnu_retablir_verification", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y));
    // The window is the context object, so the connection ends with it or with the game, whichever
    // goes first. The lambda can hold `partie` by reference because the game is also the sender.
    QObject::connect(&partie, &partie_en_cours::annulations_changees, &fenetre,
                     [annuler = menus.annuler, retablir = menus.retablir, &partie] {
                         nommer_annulations(annuler, retablir, partie);
                     });
    // The signal reports only later changes; without this first call both entries would stay blank
    // and enabled until one came.
    nommer_annulations(menus.annuler, menus.retablir, partie);
    menu->addActions({menus.annuler, menus.retablir});

    menus.ouvrir_journal = menu->addAction(vers_qstring(textes_journal::ouvrir_journal));
    menus.ouvrir_journal->setObjectName(QStringLiteral("mnu_journal"));
    partout(menus.ouvrir_journal, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));

    menus.apercu = menu->addAction(vers_qstring(textes_journal::apercu_message));
    menus.apercu->setObjectName(QStringLiteral("mnu_apercu_message"));
    partout(menus.apercu, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
}

// F10 and Alt with the first letter of a menu's caption, as on the desktop,
// without a "&" that would change the captions.
void ouvrir_menus_au_clavier(QMainWindow& fenetre) {
    QMenuBar* barre = fenetre.menuBar();
    const auto ouvrir = [barre](QAction* titre) {
        // A title with a menu is opened in the bar; one without, such as the version entry, has
        // nothing to open and is triggered as if clicked.
        if (titre->menu()) barre->setActiveAction(titre);
        else titre->trigger();
    };
    // This list is a copy: a title added to the bar afterwards gets no key. It must not be empty,
    // since F10 takes its first element.
    const QList<QAction*> titres = barre->actions();
    new QShortcut(QKeySequence(Qt::Key_F10), &fenetre, [ouvrir, titres] { ouvrir(titres.front()); });
    // The letter is the caption's first character, so "Partie" answers to Alt+P. A caption must
    // not be empty, and two that start alike would make their key ambiguous. These shortcuts keep
    // Qt's default context and work only while the main window is active, unlike those set by
    // partout.
    for (QAction* titre : titres)
        new QShortcut(QKeySequence(QStringLiteral("Alt+") + titre->text().front()), &fenetre,
                      [ouvrir, titre] { ouvrir(titre); });
}

}  // namespace

// The returned pointers are owned by the window, its bar or its menus, and the caller must not
// delete them. `partie` and `apparence` are kept by reference in the connections, so both must
// outlive any use of the menus.
menus_principaux creer_menus(QMainWindow& fenetre, const partie_en_cours& partie, apparence_zones& apparence) {
    menus_principaux menus;
    QMenu* fichier = fenetre.menuBar()->addMenu(vers_qstring(textes_fenetre::menu_fichier));
    fichier->setObjectName(QStringLiteral("menu_Fichier"));
    menus.effacer_donnees = fichier->addAction(vers_qstring(textes_fenetre::effacer_page));
    menus.effacer_donnees->setObjectName(QStringLiteral("menu_delete"));
    fichier->addSeparator()->setObjectName(QStringLiteral("filler"));
    menus.quitter_menu = fichier->addAction(vers_qstring(textes_fenetre::quitter));
    menus.quitter_menu->setObjectName(QStringLiteral("menu_quit"));
    // Named outright: not every platform theme binds the standard Quit key.
    partout(menus.quitter_menu, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // "Enregistrer" has no menu entry; its key is the window's.
    menus.enregistrer_touche = new QAction(&fenetre);
    menus.enregistrer_touche->setObjectName(QStringLiteral("touche_enregistrer"));
    partout(menus.enregistrer_touche, QKeySequence(Qt::CTRL | Qt::Key_S));
    // An action's shortcut works only once the action is added to a widget; being a child of the
    // window is not enough.
    fenetre.addAction(menus.enregistrer_touche);

    QMenu* couleurs = fenetre.menuBar()->addMenu(vers_qstring(textes_fenetre::menu_apparence));
    couleurs->setObjectName(QStringLiteral("mnu_couleur"));
    for (std::size_t i = 0; i < actions_apparence.size(); ++i) {
        const action_apparence& e = actions_apparence[i];
        QAction* a = couleurs->addAction(vers_qstring(e.libelle));
        a->setObjectName(QString::fromUtf8(e.nom));
        // `e` is copied into the lambda. Entry 0 calls choisir_couleur for the ref background,
        // while entry 8, which has no kind, calls choisir_police for the same area.
        QObject::connect(a, &QAction::triggered, &fenetre, [&apparence, e] {
            if (e.genre) apparence.choisir_couleur(e.zone, *e.genre);
            else apparence.choisir_police(e.zone);
        });
        // The divider is added right after the entry of that index, so the one for index 3 falls
        // between the fourth and fifth entries.
        for (const auto& [apres, nom] : separateurs_apparence)
            if (apres == i) couleurs->addSeparator()->setObjectName(QString::fromUtf8(nom));
    }

    menus.version = fenetre.menuBar()->addAction(vers_qstring(textes_fenetre::menu_version));
    menus.version->setObjectName(QStringLiteral("mnu_version"));

    creer_menu_partie(fenetre, partie, menus);
    ouvrir_menus_au_clavier(fenetre);
    return menus;
}

}  // namespace vorel
