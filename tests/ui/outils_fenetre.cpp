/*
 * Drives the real main window from a test and reads back what it shows. A fenetre_essai opens the
 * window with a picker that answers from queues and a callback that counts ends, then waits for it
 * to be active; its methods look controls up by object name and send them mouse and key events.
 * Beside it stand an answerer for modal message boxes and readers of painted colours and hover
 * text. A missing control, a failed start-up or an inactive window stops the test through qFatal.
 */
#include "outils_fenetre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace vorel::essai {

std::optional<QColor> selecteur_essai::choisir_couleur(QWidget*, const QColor& depart) {
    departs_couleur.push_back(depart);
    // An empty queue is not a cancel: a test queues one entry for each opening it expects,
    // std::nullopt to cancel, and one opening more stops it here.
    if (couleurs.empty()) qFatal("unexpected colour picker");
    auto c = couleurs.front();
    couleurs.pop_front();
    return c;
}

std::optional<QFont> selecteur_essai::choisir_police(QWidget*, const QFont& depart) {
    departs_police.push_back(depart);
    if (polices.empty()) qFatal("unexpected font picker");
    auto f = polices.front();
    polices.pop_front();
    return f;
}

void simuler_ecran(int largeur, int hauteur) {
    // The whole value is compared, so a platform that already carries options is left alone: after
    // a first call a second one changes nothing.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    // Read by the platform when the application starts: it lives as long as the test.
    // In the current folder, and named from it: a Windows path's drive colon
    // would end the platform's option, and another drive has no relative path.
    static QTemporaryFile ecran(QStringLiteral("ecran-XXXXXX.json"));
    if (!ecran.open()) qFatal("no screen file");
    ecran.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "ecran", "x": 0, "y": 0,
                               "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(largeur)
                    .arg(hauteur)
                    .toUtf8());
    // Closing writes out what is still buffered, so the platform finds the whole text; the file
    // itself stays until the object is destroyed.
    ecran.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QDir::current().relativeFilePath(ecran.fileName()).toLocal8Bit());
}

std::unique_ptr<fenetre_principale> ouvrir_fenetre(const dossier_programme& dossier, std::function<void()> terminer,
                                                   std::unique_ptr<selecteur_apparence> selecteur) {
    // The windows' places of this test's own, in its folder: never the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((dossier.dossier() / "reglages").string()));
    auto ouverte = ouvrir_partie(dossier.dossier(), std::move(terminer), std::move(selecteur));
    if (std::holds_alternative<message>(ouverte)) qFatal("start-up failed");
    return std::move(std::get<std::unique_ptr<fenetre_principale>>(ouverte));
}

fenetre_essai::fenetre_essai(const dossier_programme& dossier) {
    auto s = std::make_unique<selecteur_essai>();
    // Taken before the move below gives the picker away. It owns nothing; through it tests fill
    // the queues and read the recorded starts.
    selecteur = s.get();
    // The callback holds this object's address, so a fenetre_essai must not be moved while its
    // window lives.
    fenetre = ouvrir_fenetre(dossier, [this] { ++fins; }, std::move(s));
    fenetre->show();
    fenetre->activateWindow();
    if (!QTest::qWaitForWindowActive(fenetre.get())) qFatal("window not active");
}

QAction* fenetre_essai::action(const char* nom) const { return controle<QAction>(nom); }

// toPlainText turns no-break spaces into ordinary ones, so a test that tells them apart reads the
// document's toRawText instead.
QString fenetre_essai::texte(const char* nom) const {
    QObject* o = controle<QObject>(nom);
    if (auto* b = qobject_cast<QPlainTextEdit*>(o)) return b->toPlainText();
    if (auto* r = qobject_cast<QTextEdit*>(o)) return r->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    qFatal("no text in %s", nom);
}

void fenetre_essai::cliquer(const char* nom) const {
    // A box closed in between leaves no active window behind it.
    fenetre->activateWindow();
    QTest::mouseClick(controle<QAbstractButton>(nom), Qt::LeftButton);
}

void fenetre_essai::taper(const char* nom, const QString& texte) const {
    fenetre->activateWindow();
    QWidget* w = controle(nom);
    // `nom` must name a scroll area: its viewport is what receives the mouse. The click gives the
    // focus and puts the caret near the middle of the area, so an empty `texte` serves to focus
    // it.
    QTest::mouseClick(qobject_cast<QAbstractScrollArea*>(w)->viewport(), Qt::LeftButton);
    // keyClicks knows ASCII only: each character goes as the text of a key.
    for (const uint code : texte.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1), Qt::NoModifier);
}

void fenetre_essai::clic_droit_proposition() const {
    fenetre->activateWindow();
    QTest::mouseClick(controle<QTextEdit>("propal")->viewport(), Qt::RightButton, {}, QPoint(20, 20));
}

// The box's own event loop keeps `action` from returning, so the answer comes from a timer started
// beforehand: it ticks inside that loop, copies the box, then clicks. The click ends the loop,
// `action` returns and `lue` is filled.
std::optional<boite_lue> repondre_boite(const std::function<void()>& action,
                                        QMessageBox::StandardButton reponse) {
    std::optional<boite_lue> lue;
    QElapsedTimer attente;
    attente.start();
    QTimer minuterie;
    minuterie.setInterval(10);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            // This ends the search, not `action`: the call still returns when `action` does.
            if (attente.elapsed() > 5000) minuterie.stop();
            return;
        }
        // Stopped before the answer: a click that opens a second box would otherwise let a later
        // tick overwrite `lue` and answer that one too.
        minuterie.stop();
        lue = boite_lue{boite->windowTitle(), boite->text(), boite->icon(), boite->standardButtons(),
               boite->standardButton(boite->defaultButton()), {}};
        for (QAbstractButton* b : boite->buttons()) lue->textes_boutons[boite->standardButton(b)] = b->text();
        // A box without the wanted button is closed all the same, so that `action` can return;
        // `boutons` tells the caller which buttons it had.
        if (QAbstractButton* b = boite->button(reponse)) b->click();
        else boite->reject();
    });
    minuterie.start();
    action();
    minuterie.stop();
    return lue;
}

bool sans_boite(const std::function<void()>& action) {
    // Ok merely closes an unexpected box, which gives false instead of a blocked test. Other kinds
    // of dialog are not seen, as repondre_boite looks for a QMessageBox.
    return !repondre_boite(
        [&] {
            action();
            // Lets a box that would open late be seen.
            QTest::qWait(50);
        },
        QMessageBox::Ok);
}

std::vector<QColor> couleurs_caracteres(const fenetre_essai& f) {
    std::vector<QColor> couleurs;
    QTextDocument* doc = f.controle<QTextEdit>("propal")->document();
    QTextCursor c(doc);
    // characterCount includes the final paragraph separator, left out here: "AB" counts 3 and
    // gives two colours, an empty area none.
    for (int i = 0; i + 1 < doc->characterCount(); ++i) {
        c.setPosition(i);
        c.setPosition(i + 1, QTextCursor::KeepAnchor);
        // charFormat describes the character before the cursor, hence the move to i + 1 to read
        // character i.
        couleurs.push_back(couleur_peinte(f.controle("propal"), c.charFormat()));
    }
    return couleurs;
}

QColor couleur_peinte(const QWidget* boite, const QTextCharFormat& format) {
    const QBrush b = format.foreground();
    // A format with no colour of its own has an empty brush whose color() is black, whatever the
    // palette says.
    return b.style() == Qt::NoBrush ? boite->palette().color(QPalette::Text) : b.color();
}

int pixels_de_couleur(QWidget* boite, const QColor& couleur, int ecart) {
    QWidget* peint = boite;
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(boite)) peint = zone->viewport();
    const QImage image = peint->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. Around black with an `ecart` of 40, (40, 20, 0) counts
            // and (41, 0, 0) does not.
            n += std::abs(c.red() - couleur.red()) <= ecart && std::abs(c.green() - couleur.green()) <= ecart &&
                 std::abs(c.blue() - couleur.blue()) <= ecart;
        }
    return n;
}

QLabel* infobulle_visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return qobject_cast<QLabel*>(w);
    return nullptr;
}

QString infobulle_lue() {
    QLabel* bulle = infobulle_visible();
    if (!bulle) return QStringLiteral("(rien)");
    QAccessibleInterface* lue = QAccessible::queryAccessibleInterface(bulle);
    // The two bracketed answers keep a missing hover text apart from one that has no accessible
    // interface.
    return lue ? lue->text(QAccessible::Name) : QStringLiteral("(illisible)");
}

}  // namespace vorel::essai
