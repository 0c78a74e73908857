// The program's icon, decoded size by size when asked for, gives the desktop
// what Qt's own icon made from the same files gives, at every size.
#include <QIcon>
#include <QImage>
#include <QTest>

#include "ui/icone_programme.h"

namespace {

// Compares the program's icon with a QIcon filled from the same PNG files, first the sizes
// offered, then the size chosen, then the pixels. This list names the files and also gives the
// test rows, so a new size needs its file as well.
const int tailles[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::map<int, QString> fichiers() {
    std::map<int, QString> f;
    for (const int t : tailles)
        f.emplace(t, QStringLiteral(VOREL_DOSSIER_ICONES "/io.github.vorel.Vorel-%1.png").arg(t));
    return f;
}

}  // namespace

class test_icone : public QObject {
    Q_OBJECT

private slots:
    void comme_qt_data() {
        QTest::addColumn<int>("cote");
        for (const int t : tailles) QTest::newRow(qPrintable(QString::number(t))) << t;
        // Sizes with no file of their own: 40 lies between 32 and 48, 8 is below the smallest and
        // 512 above the largest.
        QTest::newRow("entre deux") << 40;
        QTest::newRow("plus petite") << 8;
        QTest::newRow("plus grande") << 512;
    }

    void comme_qt() {
        QFETCH(int, cote);
        QIcon reference;
        for (const auto& [t, fichier] : fichiers()) reference.addFile(fichier, QSize(t, t));
        const QIcon icone = vorel::icone_programme(fichiers());
        QCOMPARE(icone.availableSizes(), reference.availableSizes());
        const QSize taille(cote, cote);
        QCOMPARE(icone.actualSize(taille), reference.actualSize(taille));
        // Both images go to one format, since images in different formats do not compare as equal.
        const QImage attendue = reference.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage obtenue = icone.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32);
        // Two null images would be equal, so the comparison alone could pass with nothing drawn.
        QVERIFY(!obtenue.isNull());
        QCOMPARE(obtenue, attendue);
    }

    // Offered at start: the sizes listed are the announced ones alone, and
    // any size asked for is still drawn from the file that fits it best.
    void annoncees_seules() {
        QIcon reference;
        for (const auto& [t, fichier] : fichiers()) reference.addFile(fichier, QSize(t, t));
        const QIcon icone = vorel::icone_programme(fichiers(), {16, 32, 48});
        QCOMPARE(icone.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        for (const int cote : {24, 48, 200, 256}) {
            const QSize taille(cote, cote);
            QCOMPARE(icone.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32),
                     reference.pixmap(taille).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_MAIN(test_icone)
#include "test_icone.moc"
