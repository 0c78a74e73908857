// An area's line break is CR LF for the game; positions in the document count UTF-16 units.
#include <QTest>

#include "jeu/conversion_texte.h"

using vorel::texte;

// Checks the passage between the text of a Qt area and the game's text, and the placing of a range
// in the area's document. The game has CR LF where the area has LF, and counts characters where
// the document counts UTF-16 units, so a position can shift for two reasons. Each test function
// has a _data partner that fills its table; Qt Test runs the function once per row.
class test_conversion_texte : public QObject {
    Q_OBJECT

private slots:
    void aller_retour_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("jeu");
        QTest::newRow("vide") << QString() << QString();
        QTest::newRow("une ligne") << QStringLiteral("LE CHAT") << QStringLiteral("LE CHAT");
        QTest::newRow("deux lignes") << QStringLiteral("A\nB") << QStringLiteral("A\r\nB");
        QTest::newRow("ligne vide") << QStringLiteral("A\n\nB") << QStringLiteral("A\r\n\r\nB");
        QTest::newRow("fin de ligne") << QStringLiteral("A\n") << QStringLiteral("A\r\n");
        QTest::newRow("emoji et accents") << QStringLiteral("😀 ÉTÉ") << QStringLiteral("😀 ÉTÉ");
        // Qt's own conversion from UCS-4 takes these for byte-order marks and drops them.
        QTest::newRow("marques d'ordre en tête") << QStringLiteral("\uFEFF\uFEFFA\uFEFF") << QStringLiteral("\uFEFF\uFEFFA\uFEFF");
    }

    void aller_retour() {
        QFETCH(QString, boite);
        QFETCH(QString, jeu);
        // Both directions are checked on the same row, so a pair that loses something on the way
        // shows.
        QCOMPARE(vorel::lire_zone(boite), jeu.toStdU32String());
        QCOMPARE(vorel::ecrire_zone(jeu.toStdU32String()), boite);
    }

    // The lone CR and lone LF of a text stay for the area to take as it does.
    void sauts_isoles() {
        QCOMPARE(vorel::ecrire_zone(U"A\rB\nC"), QStringLiteral("A\rB\nC"));
        // The emoji takes two units in the QString but is one character for the game.
        QCOMPARE(vorel::lire_zone(QStringLiteral("😀")).size(), std::size_t(1));
    }

    // debut counts from 1 in the game's text, doc_debut from 0 in the document, and doc_fin is one
    // past the end. In "A\nBC" the B is character 4, after CR and LF, but unit 2. In "😀😀B"
    // characters 2 and 3 cover units 2 to 5. A range that runs past the text is cut at its end,
    // and one that starts beyond it becomes empty there.
    void plages_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("doc_debut");
        QTest::addColumn<int>("doc_fin");
        QTest::newRow("simple") << QStringLiteral("LE CHATS") << 4 << 5 << 3 << 8;
        QTest::newRow("après un emoji") << QStringLiteral("A 😀 CDE") << 5 << 3 << 5 << 8;
        QTest::newRow("emoji dans la plage") << QStringLiteral("😀😀B") << 2 << 2 << 2 << 5;
        QTest::newRow("après un saut de ligne") << QStringLiteral("A\nBC") << 4 << 2 << 2 << 4;
        QTest::newRow("coupée à la fin") << QStringLiteral("LE CHA") << 4 << 5 << 3 << 6;
        QTest::newRow("après la fin") << QStringLiteral("LE") << 4 << 5 << 2 << 2;
        QTest::newRow("vide") << QString() << 1 << 3 << 0 << 0;
    }

    void plages() {
        QFETCH(QString, boite);
        QFETCH(int, debut);
        QFETCH(int, longueur);
        QFETCH(int, doc_debut);
        QFETCH(int, doc_fin);
        const vorel::plage_document p = vorel::plage_dans_document(boite, debut, longueur);
        QCOMPARE(p.debut, doc_debut);
        QCOMPARE(p.fin, doc_fin);
    }
};

QTEST_GUILESS_MAIN(test_conversion_texte)
#include "test_conversion_texte.moc"
