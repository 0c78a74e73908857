#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>

#include "core/etat_partie.h"
#include "core/message.h"
#include "selecteur_apparence.h"
#include "store/apparence.h"
#include "store/base_partie.h"

class QLabel;
class QPushButton;

namespace vorel {

class boite_texte;
class form_message;
class journal_partie;
class zone_jeu;
class zone_proposition;

// Form1, the one main window. It reads the shown values, calls the game
// logic and the store, and shows what comes back.
class fenetre_principale : public QMainWindow {
    Q_OBJECT

public:
    // Starts the program on "vorel.mdb" of `dossier_programme`. `terminer`
    // ends the program at once and, in the program, never returns; the
    // store is closed before it is called.
    fenetre_principale(const std::filesystem::path& dossier_programme, std::function<void()> terminer,
                       std::unique_ptr<selecteur_apparence> selecteur = selecteur_dialogues_qt());
    ~fenetre_principale() override;

    // Why start-up failed; the window must not be shown then.
    const std::optional<message>& erreur_demarrage() const { return erreur_demarrage_; }

    // The game as the last operation left it, for tests that compare whole states.
    const etat_partie& etat() const { return etat_; }

protected:
    // Every close request is refused and handed to the quit operation.
    void closeEvent(QCloseEvent* e) override;

private:
    void creer_controles();
    void creer_menus();
    void ouvrir_menus_au_clavier();
    void connecter();
    void demarrer(const std::filesystem::path& dossier_programme);

    void lire_valeurs();
    void montrer_valeurs();

    void nettoyer_ref();
    void normaliser_propal();
    void coller_propal(bool bouton_droit);
    void initialiser();
    void enregistrer();
    void copier();
    void generer();
    void quitter();
    void effacer_proposition();
    void effacer();
    void afficher_version();
    void colorer_mot_propose();

    void choisir_couleur(zone_texte zone, genre_couleur genre);
    void choisir_police(zone_texte zone);
    zone_jeu* boite(zone_texte zone) const;
    QColor couleur_zone(zone_texte zone, genre_couleur genre) const;
    void appliquer_couleur(zone_texte zone, genre_couleur genre, const QColor& couleur);
    void appliquer_apparence(const apparence& reglages);

    etat_partie etat_;
    std::unique_ptr<base_partie> base_;
    std::unique_ptr<journal_partie> journal_;  // after etat_: it goes first
    std::optional<message> erreur_demarrage_;
    std::function<void()> terminer_;
    std::unique_ptr<selecteur_apparence> selecteur_;
    // The pickers start from the last choice made in them during the run.
    std::optional<QColor> couleur_choisie_;
    std::optional<QFont> police_choisie_;

    boite_texte* ref_ = nullptr;
    boite_texte* soluce_ = nullptr;
    zone_proposition* propal_ = nullptr;
    boite_texte* lettres_ = nullptr;
    QLabel* lettres_trouvees_ = nullptr;
    QLabel* lettres_restantes_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* init_ = nullptr;
    QPushButton* record_ = nullptr;
    QPushButton* bt_copier_ = nullptr;
    QPushButton* generer_ = nullptr;
    QPushButton* quit_ = nullptr;
    form_message* form_message_ = nullptr;
};

}  // namespace vorel
