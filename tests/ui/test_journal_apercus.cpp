// The previews of the forum post and of the recap: painted as the forum
// shows them, and copied.
#include <QClipboard>
#include <QPainter>
#include <QTest>
#include <QTextEdit>

#include "outils_journal.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// Whether the text painted in `couleur` in the preview is `chiffres` in bold:
// its ink is nearer to theirs drawn bold than drawn regular in the preview's font.
bool encre_gras_proche(QTextEdit* boite, const QColor& couleur, const QString& chiffres) {
    const int peinte = pixels_de_couleur(boite, couleur, 60);
    const auto encre = [&](bool gras) {
        QFont police = boite->document()->defaultFont();
        police.setBold(gras);
        QImage image(600, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(police);
        p.setPen(couleur);
        p.drawText(QPoint(10, 50), chiffres);
        p.end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - couleur.red()) <= 60 && std::abs(c.green() - couleur.green()) <= 60 &&
                     std::abs(c.blue() - couleur.blue()) <= 60;
            }
        return n;
    };
    const int gras = encre(true);
    const int maigre = encre(false);
    const bool proche = gras > maigre && std::abs(peinte - gras) < std::abs(peinte - maigre);
    if (!proche) qWarning() << "ink" << peinte << "bold" << gras << "regular" << maigre;
    return proche;
}

}  // namespace

class test_journal_apercus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorel::substituer_polices(); }

    // The post of "Copier" as the forum shows it, from the same text: red
    // bold counts, the blue letters, and the same text copied.
    void apercu_du_message() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", reference);
        f.cliquer("init");
        proposer(f, acceptees[0]);
        f.cliquer("bt_copier");
        const QString copie = QGuiApplication::clipboard()->text();
        QVERIFY(copie.contains(QStringLiteral("[color=#4132F5]")));
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));

        f.action("mnu_apercu_message")->trigger();
        auto* apercu = f.fenetre->findChild<QDialog*>(QStringLiteral("apercu_forum"));
        QVERIFY(apercu && apercu->isVisible());
        QVERIFY(!apercu->isModal());
        QCOMPARE(apercu->windowTitle(), QStringLiteral("Aperçu du message"));
        QVERIFY(QTest::qWaitForWindowExposed(apercu));
        auto* rendu = apercu->findChild<QTextEdit*>(QStringLiteral("rendu_apercu"));
        // What the forum shows, tags gone.
        QCOMPARE(rendu->toPlainText(), QStringLiteral("L* CHAT DOR* S*R L* M*R\n13 lettre(s) trouvée(s). \n5 lettres "
                                                      "à placer \nEE T UU \n"));
        QVERIFY(encre_gras_proche(rendu, QColor(0xFF, 0, 0), QStringLiteral("135")));
        QVERIFY(pixels_de_couleur(rendu, QColor(0x41, 0x32, 0xF5), 30) > 30);
        QTest::mouseClick(apercu->findChild<QPushButton*>(QStringLiteral("bt_copier_apercu")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), copie);
        QTest::keyClick(rendu, Qt::Key_Escape);
        QVERIFY(!apercu->isVisible());
    }

    // The recap's preview, from the journal window, copies the recap.
    void apercu_du_bilan() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        jouer(f);
        nommer(f, 0, QStringLiteral("[i]Bob[/b]"));
        QWidget* w = ouvrir_journal(f);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_copier_bilan")), Qt::LeftButton);
        const QString bilan = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bt_apercu_bilan")), Qt::LeftButton);
        auto* apercu = w->findChild<QDialog*>(QStringLiteral("apercu_forum"));
        QVERIFY(apercu && apercu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(apercu));
        auto* rendu = apercu->findChild<QTextEdit*>(QStringLiteral("rendu_apercu"));
        // The name shows as typed, its brackets no tags.
        QVERIFY2(rendu->document()->toRawText().contains(QStringLiteral("1. [\u2060i]Bob[\u2060/b] : 13 lettres")),
                 qPrintable(rendu->toPlainText()));
        QVERIFY(encre_gras_proche(rendu, QColor(0xFF, 0, 0), QStringLiteral("134113")));
        QTest::mouseClick(apercu->findChild<QPushButton*>(QStringLiteral("bt_copier_apercu")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), bilan);
    }
};

int main(int argc, char** argv) { return executer_sur_ecran_du_meneur<test_journal_apercus>(argc, argv); }
#include "test_journal_apercus.moc"
