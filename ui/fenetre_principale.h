#pragma once

#include <functional>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "apparence_zones.h"
#include "core/apparence.h"
#include "core/etat_partie.h"
#include "formulaire_principal.h"
#include "selecteur_apparence.h"

class QPushButton;

namespace vorel {

class apercu_forum;
class dialogue_ecart;
class fenetre_journal;
class partie_en_cours;
class recuperation_partie;
struct menus_principaux;

// Form1, the one main window: a view of the game in progress. It hands
// each edit and event to the game, and shows each value the game announces.
class fenetre_principale : public QMainWindow {
    Q_OBJECT

public:
    // The window of `partie`, which it takes with its recovery copy, in the
    // look of `reglages`. `terminer` ends the program: the store is closed
    // and the window takes no more input before it is called, and the window
    // runs no operation after it.
    fenetre_principale(partie_en_cours* partie, recuperation_partie* recuperation, const apparence& reglages,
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
    void connecter(const menus_principaux& menus);
    void presser(QPushButton* bouton);
    void demarrer(const apparence& reglages);

    // The game's values in the areas and counts; each as the game announces it.
    void montrer_valeurs();
    void suivre_valeurs();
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

    partie_en_cours* partie_;
    recuperation_partie* recuperation_;
    std::function<void()> terminer_;
    formulaire_principal formulaire_;
    apparence_zones apparence_;
    dialogue_ecart* dialogue_ecart_ = nullptr;
    QPointer<fenetre_journal> fenetre_journal_;
    apercu_forum* apercu_forum_ = nullptr;
    bool image_peinte_ = false;
    bool session_finissante_ = false;
};

}  // namespace vorel
