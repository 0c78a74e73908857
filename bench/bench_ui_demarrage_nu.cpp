// The reference for the start-up: a bare Qt window with the same widgets,
// menus and fonts, without the game, the store or the appearance.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "premiere_image.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("DUVO - Vorel : Jeux de mots - Version 2.6.8"));
    auto* fond = new QWidget(&fenetre);
    fond->setFixedSize(1036, 653);
    fenetre.setCentralWidget(fond);

    QFont zones(QStringLiteral("Courier New"));
    zones.setPointSizeF(14.25);
    QFont interface(QStringLiteral("MS Sans Serif"));
    interface.setPointSize(12);
    const QRect cadres[] = {{8, 48, 333, 417}, {352, 48, 333, 417}, {8, 504, 737, 105}};
    for (const QRect& cadre : cadres) {
        auto* b = new QPlainTextEdit(fond);
        b->setFont(zones);
        b->setGeometry(cadre);
    }
    auto* propal = new QTextEdit(fond);
    propal->setFont(zones);
    propal->setGeometry(696, 48, 329, 417);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QStringLiteral("Lettres restantes"), fond);
        l->setFont(interface);
        l->move(8 + 100 * i, 16);
    }
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QStringLiteral("Initialiser"), fond);
        b->setFont(interface);
        b->setGeometry(32 + 150 * i, 616, 105, 25);
    }
    for (const char* titre : {"Fichier", "Couleurs  et  Police"}) {
        QMenu* m = fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
        for (int i = 0; i < 8; ++i) m->addAction(QStringLiteral("Couleur du fond de référence"));
    }
    fenetre.menuBar()->addAction(QStringLiteral("Version"));

    premiere_image fin(&fenetre);
    fenetre.move(13, 13);
    fenetre.show();
    return QApplication::exec();
}
