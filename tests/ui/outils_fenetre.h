#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QLabel>
#include <QFont>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCharFormat>

#include "essais/faits_fenetre.h"
#include "tests/outils/dossier_programme.h"
#include "app/ouvrir_partie.h"
#include "ui/fenetre_principale.h"
#include "ui/selecteur_apparence.h"

namespace vorel::essai {

// Pickers that answer from a queue (nothing = cancel) and record where
// they started from.
struct selecteur_essai final : selecteur_apparence {
    std::deque<std::optional<QColor>> couleurs;
    std::deque<std::optional<QFont>> polices;
    std::vector<QColor> departs_couleur;
    std::vector<QFont> departs_police;

    std::optional<QColor> choisir_couleur(QWidget*, const QColor& depart) override;
    std::optional<QFont> choisir_police(QWidget*, const QFont& depart) override;
};

// Before the QApplication: under the offscreen platform, one screen of
// `largeur` x `hauteur` device pixels, windows with frames; any other
// platform is left as it is.
void simuler_ecran(int largeur, int hauteur);

// The main window on the base of `dossier`, as the program opens it; the
// test stops when start-up fails.
std::unique_ptr<fenetre_principale> ouvrir_fenetre(const dossier_programme& dossier, std::function<void()> terminer,
                                                   std::unique_ptr<selecteur_apparence> selecteur);

// The main window as the program makes it, with the end of the program
// recorded instead of done.
struct fenetre_essai {
    explicit fenetre_essai(const dossier_programme& dossier);

    // A control of the window, or of its mismatch dialog, which the window
    // makes at its first use: asking for one of its controls makes it.
    template <typename T = QWidget>
    T* controle(const char* nom) const {
        T* w = fenetre->findChild<T*>(QString::fromUtf8(nom));
        if (!w) {
            fenetre->dialogue_mots();
            w = fenetre->findChild<T*>(QString::fromUtf8(nom));
        }
        if (!w) qFatal("no control %s", nom);
        return w;
    }
    QAction* action(const char* nom) const;
    QString texte(const char* nom) const;  // plain text of an area, or caption of a label
    void cliquer(const char* nom) const;
    void taper(const char* nom, const QString& texte) const;
    void clic_droit_proposition() const;

    selecteur_essai* selecteur = nullptr;
    int fins = 0;
    std::unique_ptr<fenetre_principale> fenetre;
};

// What a message box showed.
struct boite_lue {
    QString titre;
    QString texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    QMessageBox::StandardButton defaut = QMessageBox::NoButton;
    QMap<QMessageBox::StandardButton, QString> textes_boutons;  // as Qt gives them, "&" included
};

// Runs `action`, which must open a modal message box, reads the box and
// answers it with `reponse`; nothing when no box opened within 5 s.
std::optional<boite_lue> repondre_boite(const std::function<void()>& action, QMessageBox::StandardButton reponse);

// Runs `action` and checks that it opened no modal box.
bool sans_boite(const std::function<void()>& action);

// The colour each character of the proposal area is painted in: its own, or
// the area's text colour when it has none.
std::vector<QColor> couleurs_caracteres(const fenetre_essai& f);
QColor couleur_peinte(const QWidget* boite, const QTextCharFormat& format);

// How many pixels of what `boite` paints (its text area, without frame and
// scroll bar) are within `ecart` of `couleur` on each of red, green and blue.
int pixels_de_couleur(QWidget* boite, const QColor& couleur, int ecart = 40);

// The hover text on the screen, or null; and what it shows, as a screen
// reader reads it (Qt's own plain text of the label, markup rendered).
QLabel* infobulle_visible();
QString infobulle_lue();

}  // namespace vorel::essai
