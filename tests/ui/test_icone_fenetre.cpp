// The icon that the real program gives the window manager under X11: its
// small sizes at start, every size once the first frame is out.
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "serveur_x.h"

using vorel::essai::programme_copie;
using vorel::essai::serveur_x;
using vorel::essai::titre_principal;

namespace {

// The sides of the icons in the window's _NET_WM_ICON.
QSet<int> cotes_icone(const serveur_x& x, const QString& fenetre) {
    const QString lu =
        x.executer(QStringLiteral("xprop"), {QStringLiteral("-id"), fenetre, QStringLiteral("_NET_WM_ICON")});
    QSet<int> cotes;
    QRegularExpressionMatchIterator i = QRegularExpression(QStringLiteral("Icon \\((\\d+) x \\1\\)")).globalMatch(lu);
    while (i.hasNext()) cotes.insert(i.next().captured(1).toInt());
    return cotes;
}

}  // namespace

class test_icone_fenetre : public QObject {
    Q_OBJECT

private slots:
    void toutes_les_tailles_apres_la_premiere_image() {
        serveur_x x;
        QVERIFY(x.pret());
        const programme_copie dossier;
        QVERIFY(dossier.pret());
        QProcess programme;
        QVERIFY(dossier.lancer(programme, x));
        const QStringList fenetres = x.fenetres(titre_principal);
        QCOMPARE(fenetres.size(), 1);
        const QSet<int> attendues{16, 22, 24, 32, 48, 64, 128};
        QTRY_VERIFY2(cotes_icone(x, fenetres.front()).contains(attendues),
                     qPrintable(QString::number(cotes_icone(x, fenetres.front()).size())));
        programme.terminate();
        QVERIFY(programme.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(test_icone_fenetre)
#include "test_icone_fenetre.moc"
