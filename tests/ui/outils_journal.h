#pragma once

// Helpers of the tests of the journal on the real window.
#include <QAbstractItemModel>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include "outils_fenetre.h"

namespace vorel::essai {

// Everything a check changes, as shown and as kept behind the window.
QString decrire(const fenetre_essai& f);

void proposer(const fenetre_essai& f, const QString& proposition);

QWidget* ouvrir_journal(const fenetre_essai& f);

QAbstractItemModel* source(const fenetre_essai& f);

QString cellule(QAbstractItemModel* m, int ligne, int colonne);

QStringList propositions(const fenetre_essai& f);

// keyClicks knows ASCII only: each character goes as the text of a key.
void taper_caracteres(QWidget* w, const QString& texte);

// Types a name into the player cell of `ligne` as the game master does:
// the cell's editor, then Enter.
void nommer(const fenetre_essai& f, int ligne, const QString& nom);

inline const QString reference = QStringLiteral("LE CHAT DORT SUR LE MUR");

// An accepted check, a refused one, a rejected one, two more accepted.
inline const QStringList acceptees = {QStringLiteral("LA CHAT DORS SOR LA MIR"),
                                      QStringLiteral("LE CHAT DORT SUR LE MOR"),
                                      QStringLiteral("LE CHAT DORT SUR LE MUR")};

// What the game showed just before and just after each accepted check.
struct etapes {
    QStringList avant, apres;
};

// The journal's model under Qt's model checker from here on, for as long as
// it lives: every row it announces, inserts, removes or resets is checked.
void surveiller(const fenetre_essai& f);

void jouer(fenetre_essai& f, etapes* vues = nullptr);

// Runs the tests of `Essais` with the journal window placed on a screen of
// 1280 x 1024, as the game master's, with window frames.
template <class Essais>
int executer_sur_ecran_du_meneur(int argc, char** argv) {
    QTemporaryFile ecran;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        if (!ecran.open()) qFatal("no screen file");
        ecran.write(R"({"windowFrameMargins": true, "screens": [{"name": "ecran", "x": 0, "y": 0,
                       "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        ecran.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ecran.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    Essais t;
    return QTest::qExec(&t, argc, argv);
}

}  // namespace vorel::essai
