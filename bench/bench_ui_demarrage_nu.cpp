// The reference for the start-up: a bare Qt window that looks like the
// program's (same widgets, places, captions, fonts, menus, always-on scroll
// bars and a window icon), without the game, the store, the translation or
// the appearance.
// Given a file, it shows its lines as a played game would: the reference,
// the found text, the proposal, the remaining letters and their count.
// Built with VOREL_NU_LIT_LA_BASE, it is given a game file instead and reads
// those texts from it with SQLite, the colours' row too, and steps through
// the journal's rows, reading each cell (the numbers as integers, the texts
// with sqlite3_column_text), all in one read transaction, as a restore does.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#ifdef VOREL_NU_LIT_LA_BASE
#include <sqlite3.h>
#endif

#include "core/catalogue.h"
#include "essais/faits_fenetre.h"

namespace {

QString libelle_qt(const char32_t* t) { return QString::fromUcs4(t); }

// The place in the list carries the meaning: main shows 0 and 1 in the first two boxes, 2 as the
// proposal, 3 as the letters and 4 as the count. From a game file, the first query fills 0 to 3
// with its four columns and the second fills 4; the colours' cells come after and are read but not
// shown.
QStringList lire_textes(const char* fichier) {
    QStringList textes;
#ifdef VOREL_NU_LIT_LA_BASE
    sqlite3* base = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error and is not created; the list then
    // stays empty and main pads it.
    if (sqlite3_open_v2(fichier, &base, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The transaction keeps one read lock from the first SELECT to the COMMIT, where each
        // statement would otherwise take and release its own.
        sqlite3_exec(base, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* requete : {"SELECT base, result, propal, lettres FROM \"données\" LIMIT 1",
                                    "SELECT nb_lettres FROM compteurs LIMIT 1", "SELECT * FROM couleurs LIMIT 1"}) {
            // Null until prepared, so that finalizing after a failed prepare does nothing.
            sqlite3_stmt* lecture = nullptr;
            if (sqlite3_prepare_v2(base, requete, -1, &lecture, nullptr) == SQLITE_OK &&
                sqlite3_step(lecture) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(lecture); ++i)
                    textes.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lecture, i))));
            sqlite3_finalize(lecture);
        }
        sqlite3_stmt* journal = nullptr;
        if (sqlite3_prepare_v2(base,
                               "SELECT rowid, numero, heure, proposition, lettres_revelees, soluce, lettres_trouvees, "
                               "lettres_restantes, joueur FROM journal ORDER BY rowid",
                               -1, &journal, nullptr) == SQLITE_OK) {
            while (sqlite3_step(journal) == SQLITE_ROW) {
                for (const int c : {0, 1, 6, 7}) sqlite3_column_int64(journal, c);
                for (const int c : {2, 3, 4, 5, 8}) {
                    // Text first, then its size: sqlite3_column_text may convert the cell to
                    // UTF-8, and sqlite3_column_bytes then gives the length of that form. Both
                    // results are dropped, as only the cost of reading counts.
                    sqlite3_column_text(journal, c);
                    sqlite3_column_bytes(journal, c);
                }
            }
        }
        sqlite3_finalize(journal);
        sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Also reached when the open failed, since SQLite may still hand back a handle to release;
    // closing null does nothing.
    sqlite3_close(base);
#else
    QFile lu(QString::fromLocal8Bit(fichier));
    // An empty file gives one empty string and one that cannot be opened gives none; main's
    // padding covers both.
    if (lu.open(QIODevice::ReadOnly)) textes = QString::fromUtf8(lu.readAll()).split(u'\n');
#endif
    return textes;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList textes;
    // The padding that follows makes textes[4], the highest index used below, exist even with no
    // argument or a short file.
    if (argc > 1) textes = lire_textes(argv[1]);
    while (textes.size() < 5) textes.append(QString());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/io.github.vorel.Vorel-48.png")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Declared after application, it is destroyed before it, and takes with it fond and the
    // widgets placed on it.
    QMainWindow fenetre;
    fenetre.setWindowTitle(vorel::essai::titre_fenetre);
    auto* fond = new QWidget(&fenetre);
    // No layout places the widgets, so this size must hold their fixed frames: the proposal ends
    // at 696 + 329 = 1025 across, the bottom buttons at 616 + 25 = 641 down.
    fond->setFixedSize(1036, 653);
    fenetre.setCentralWidget(fond);

    QFont zones(QStringLiteral("Courier New"));
    zones.setPointSizeF(14.25);
    QFont interface(QStringLiteral("MS Sans Serif"));
    interface.setPointSize(12);
    const QRect cadres[] = {{8, 48, 333, 417}, {352, 48, 333, 417}, {8, 504, 737, 105}};
    for (int i = 0; i < 3; ++i) {
        const QRect& cadre = cadres[i];
        // The third box holds the letters, text 3, because text 2, the proposal, goes to the
        // QTextEdit below.
        auto* b = new QPlainTextEdit(textes[i == 2 ? 3 : i], fond);
        b->setFont(zones);
        b->setGeometry(cadre);
        b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    auto* propal = new QTextEdit(fond);
    propal->setPlainText(textes[2]);
    propal->setFont(zones);
    propal->setGeometry(696, 48, 329, 417);
    propal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    namespace t = vorel::textes_fenetre;
    const std::pair<const char32_t*, QPoint> etiquettes[] = {
        {t::libelle_ref, {8, 16}},      {t::libelle_soluce, {352, 16}},           {t::libelle_propal, {696, 16}},
        {t::libelle_lettres, {8, 480}}, {t::libelle_lettres_trouvees, {768, 520}}, {t::libelle_lettres_restantes, {768, 552}}};
    for (const auto& [libelle, place] : etiquettes) {
        auto* l = new QLabel(libelle_qt(libelle), fond);
        l->setFont(interface);
        l->move(place);
    }
    QFont compte(interface);
    compte.setPointSize(15);
    for (int i = 0; i < 2; ++i) {
        // Only the second count comes from the texts; the first stays 0, as does the second when
        // its text is empty.
        auto* l = new QLabel(i == 1 && !textes[4].isEmpty() ? textes[4] : QStringLiteral("0"), fond);
        l->setFont(compte);
        l->setGeometry(912, 517 + 33 * i, 33, 25);
    }
    const std::pair<const char32_t*, QRect> boutons[] = {
        {t::effacer_proposition, {784, 472, 201, 25}}, {t::initialiser, {32, 616, 105, 25}},
        {t::enregistrer, {184, 616, 105, 25}},         {t::copier, {408, 616, 113, 25}},
        {t::generer, {752, 616, 113, 25}},             {t::quitter, {896, 616, 105, 25}}};
    for (const auto& [libelle, cadre] : boutons) {
        auto* b = new QPushButton(libelle_qt(libelle), fond);
        b->setFont(interface);
        b->setGeometry(cadre);
    }
    const std::pair<const char*, int> menus[] = {{"Fichier", 3}, {"Couleurs  et  Police", 14}};
    for (const auto& [titre, entrees] : menus) {
        QMenu* m = fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
        for (int i = 0; i < entrees; ++i) m->addAction(QStringLiteral("Couleur du fond de référence"));
    }
    fenetre.menuBar()->addAction(QStringLiteral("Version"));
    QMenu* partie = fenetre.menuBar()->addMenu(QStringLiteral("Partie"));
    // Ctrl+Alt+A, B and C: one shortcut each, since Qt treats a shortcut shared by two actions as
    // ambiguous and triggers neither.
    for (int i = 0; i < 3; ++i)
        partie->addAction(QStringLiteral("Annuler la dernière vérification"))
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_A + i)));

    fenetre.move(13, 13);
    fenetre.show();
    return QApplication::exec();
}
