#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPointer>

#include "core/etat_partie.h"
#include "core/message.h"
#include "selecteur_apparence.h"
#include "core/apparence.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vorel {

class apercu_forum;
class dialogue_ecart;
class fenetre_journal;
class partie_en_cours;
class recuperation_partie;
struct reprise_partie;
class zone_jeu;
class zone_proposition;
class zone_simple;

// Form1, the one main window: a view of the game in progress. It reads the
// shown values into the game, calls it, and shows what it announces.
class fenetre_principale : public QMainWindow {
    Q_OBJECT

public:
    // The window of `partie`, which it takes, in the appearance of `reglages`;
    // it keeps the recovery copy from now on, with what start-up found of
    // it. `terminer` ends the program: the store is closed and the window
    // takes no more input before it is called, and the window runs no
    // operation after it.
    fenetre_principale(partie_en_cours* partie, const apparence& reglages, reprise_partie reprise,
                       std::function<void()> terminer,
                       std::unique_ptr<selecteur_apparence> selecteur = selecteur_dialogues_qt());
    ~fenetre_principale() override;

    // The game as the last operation left it, for tests that compare whole states.
    const etat_partie& etat() const;
    // The mismatch dialog, made the first time a check or a test needs it.
    dialogue_ecart& dialogue_mots();
    // The desktop session is ending (its manager asks the program to keep
    // its data): the close requests that follow end the program at once,
    // with no message box.
    void fin_de_session();
    // The system ends the program (a signal, the terminal closed): no
    // question can be answered; what is not saved goes to the recovery
    // copy, the store closes and `terminer` is called.
    void arreter();

signals:
    // The window's first frame is painted: what it needs no part of can start.
    void premiere_image_peinte();

protected:
    // Every close request is refused and handed to the quit operation.
    void closeEvent(QCloseEvent* e) override;
    // Announces the first paint.
    bool event(QEvent* e) override;

private:
    // Keeps the recovery copy from now on, with what start-up found of it.
    void suivre_recuperation(reprise_partie reprise);
    void creer_controles();
    void creer_menus();
    void creer_menu_partie();
    QAction* action_de_pile(QMenu* menu, const char* nom, const QKeySequence& touches,
                            void (partie_en_cours::*operation)());
    void nommer_annulations();
    void suivre_saisie();
    void presser(QPushButton* bouton);
    void ouvrir_menus_au_clavier();
    void connecter();
    void demarrer(const apparence& reglages);
    // As designed where the screen's free area holds it, smaller where not.
    void tenir_dans_ecran();

    void lire_valeurs();
    void montrer_valeurs();

    void nettoyer_ref();
    void normaliser_propal();
    void coller_propal(bool bouton_droit);
    void initialiser();
    void enregistrer();
    void copier_message();
    void verifier();
    void quitter();
    // The store closed, the program ends.
    void terminer();
    void effacer_proposition();
    void effacer_donnees_page();
    void ouvrir_journal();
    // The post of "Copier", as the forum will show it.
    void montrer_apercu();
    void afficher_version();
    void colorer_mot_propose();

    void choisir_couleur(zone_texte zone, genre_couleur genre);
    void choisir_police(zone_texte zone);
    zone_jeu* zone_de(zone_texte zone) const;
    QColor couleur_zone(zone_texte zone, genre_couleur genre) const;
    void appliquer_couleur(zone_texte zone, genre_couleur genre, const QColor& couleur);
    void appliquer_apparence(const apparence& reglages);

    partie_en_cours* partie_;
    recuperation_partie* recuperation_ = nullptr;
    std::function<void()> terminer_;
    std::unique_ptr<selecteur_apparence> selecteur_;
    // The pickers start from the last choice made in them during the run.
    std::optional<QColor> couleur_choisie_;
    std::optional<QFont> police_choisie_;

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
    dialogue_ecart* dialogue_ecart_ = nullptr;
    QAction* annuler_ = nullptr;
    QAction* retablir_ = nullptr;
    QPointer<fenetre_journal> fenetre_journal_;
    apercu_forum* apercu_forum_ = nullptr;
    bool image_peinte_ = false;
    bool session_finissante_ = false;
    bool cadre_connu_ = false;
};

}  // namespace vorel
