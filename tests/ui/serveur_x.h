#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "essais/faits_fenetre.h"

namespace vorel::essai {

// The title of the program's message boxes, as xdotool searches it (the
// main window's, titre_principal, is in essais/faits_fenetre.h).
inline const QString titre_boite = QStringLiteral("^vorel$");

// An X server (Xvfb) of the test's own, on a display it picks, gone with the
// object; xdotool finds the program's windows on it and plays the user.
class serveur_x {
public:
    // A screen of 1100 x 760 unless told otherwise.
    explicit serveur_x(QSize ecran = QSize(1100, 760));
    ~serveur_x();
    serveur_x(const serveur_x&) = delete;
    serveur_x& operator=(const serveur_x&) = delete;

    bool pret() const { return affichage_.size() > 1; }

    // The environment of a program shown on this server.
    QProcessEnvironment environnement() const;

    // What an X client run on this server prints.
    QString executer(const QString& programme, const QStringList& arguments) const;
    QString xdotool(const QStringList& arguments) const { return executer(QStringLiteral("xdotool"), arguments); }

    // A window manager (openbox) on this server, gone with the object;
    // false when none came up.
    bool gerer_fenetres();

    // The visible windows whose title matches, waited for up to 10 s when `attendre`.
    QStringList fenetres(const QString& titre, bool attendre = true) const;

    // The keyboard given to `fenetre`, once the server has done so. Without a
    // window manager it stays where the focus was left until then.
    void donner_clavier(const QString& fenetre) const;
    // The key `touche` (xdotool's name) typed into `fenetre`, given the keyboard first.
    void appuyer(const QString& fenetre, const QString& touche = QStringLiteral("Return")) const;

    // The text on the server's clipboard, as another program pastes it; empty when none.
    QString presse_papiers() const;

    // What a message box says, selected as a user would, by a triple click on its text.
    QString texte_boite(const QString& boite) const;

    // A click at a point of the window's central area (below its menu bar).
    void cliquer(const QString& fenetre, int x, int y, int bouton = 1) const;

    // What the server shows of the window, menu bar included.
    QImage capture(const QString& fenetre, const QString& fichier) const;

private:
    QProcess xvfb_;
    QString affichage_;
    QProcess gestionnaire_;
    QTemporaryDir maison_gestionnaire_;  // where it may write its cache, not the user's home
};

// A temporary folder holding a copy of the built program and, unless told
// otherwise, of the template as its game file; removed with everything in it.
class programme_copie {
public:
    explicit programme_copie(bool avec_base = true);

    bool pret() const { return pret_; }
    QString fichier(const QString& nom) const { return dossier_.filePath(nom); }
    QString base() const { return fichier(QStringLiteral("vorel.mdb")); }

    // Starts the copy, shown on `x`, with this folder as its home and
    // "donnees" in it as its data folder, and the variables of `en_plus`;
    // false when it could not start.
    bool lancer(QProcess& programme, const serveur_x& x, const QStringList& arguments = {},
                const QProcessEnvironment& en_plus = {}) const;

private:
    QTemporaryDir dossier_;
    bool pret_ = false;
};

}  // namespace vorel::essai
