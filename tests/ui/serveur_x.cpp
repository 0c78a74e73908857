/*
 * Runs programs as separate processes on a private X display and plays their user with
 * command-line tools. The constructor starts Xvfb and learns its display, which environnement
 * hands to the tools, the window manager and the tested program alike. fenetres finds windows by
 * title, and the ids it returns are what the click, key and capture methods take. programme_copie
 * sets up a folder with the program in it and launches it on a serveur_x. On both classes, pret
 * tells whether the set-up worked.
 */
#include "serveur_x.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace vorel::essai {

serveur_x::serveur_x(QSize ecran) {
    // No reset when the last client leaves: the tests' own xdotool and xprop
    // come and go while the program starts, and a program that connects
    // while the server resets fails to start.
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"),
                                         QStringLiteral("%1x%2x24").arg(ecran.width()).arg(ecran.height()),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                         QStringLiteral("-noreset")});
    // Xvfb picks a free display and prints its number on descriptor 1, standard output: "99"
    // becomes ":99". With no answer in 10 s `affichage_` stays empty, and pret, which wants more
    // than one character, is false.
    if (xvfb_.waitForReadyRead(10000))
        affichage_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();
}

serveur_x::~serveur_x() {
    // The window manager is a client of the server, so it ends first, while its display still
    // exists.
    if (gestionnaire_.state() != QProcess::NotRunning) {
        gestionnaire_.terminate();
        gestionnaire_.waitForFinished(5000);
    }
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
}

QProcessEnvironment serveur_x::environnement() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), affichage_);
    // Set even when the test itself runs on another platform: a Qt program started with this
    // environment must open its windows on the X server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

bool serveur_x::gerer_fenetres() {
    QProcessEnvironment env = environnement();
    env.insert(QStringLiteral("HOME"), maison_gestionnaire_.path());
    gestionnaire_.setProcessEnvironment(env);
    gestionnaire_.start(QStringLiteral("openbox"), {});
    if (!gestionnaire_.waitForStarted()) return false;
    // Up once it has named itself on the root window; a loaded machine
    // (the sanitizer build beside other tests) can take many seconds.
    const QDeadlineTimer limite(30000);
    // Leaves early when openbox exits, so a failed start does not cost the whole limit.
    while (!limite.hasExpired() && gestionnaire_.state() == QProcess::Running) {
        if (executer(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id")))
            return true;
        QTest::qWait(100);
    }
    qWarning("openbox: %s", gestionnaire_.readAllStandardError().constData());
    return false;
}

QString serveur_x::executer(const QString& programme, const QStringList& arguments) const {
    QProcess p;
    p.setProcessEnvironment(environnement());
    p.start(programme, arguments);
    // Failure is not reported: a tool that cannot start gives an empty string, and one still
    // running after 10 s gives what it has printed so far and is killed with `p`.
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList serveur_x::fenetres(const QString& titre, bool attendre) const {
    for (int essai = 0; essai < 100; ++essai) {
        const QString ids =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titre});
        // xdotool prints one id per line, so "123\n456" gives two entries. Without `attendre` the
        // first answer is returned, even an empty one.
        if (!ids.isEmpty() || !attendre) return ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QTest::qWait(100);
    }
    return {};
}

void serveur_x::donner_clavier(const QString& fenetre) const {
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenetre});
}

void serveur_x::appuyer(const QString& fenetre, const QString& touche) const {
    // The key command below names no window and goes to whichever has the focus.
    donner_clavier(fenetre);
    xdotool({QStringLiteral("key"), touche});
}

namespace {

QString selection(const QProcessEnvironment& environnement, const QString& nom) {
    QProcess p;
    p.setProcessEnvironment(environnement);
    p.start(QStringLiteral("xclip"),
            {QStringLiteral("-o"), QStringLiteral("-selection"), nom, QStringLiteral("-t"), QStringLiteral("UTF8_STRING")});
    p.waitForFinished(10000);
    // Not trimmed, unlike executer's result: spaces and line breaks at the ends belong to the
    // copied text.
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QString serveur_x::presse_papiers() const { return selection(environnement(), QStringLiteral("clipboard")); }

QString serveur_x::texte_boite(const QString& boite) const {
    const QString geometrie = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), boite});
    // The --shell form puts X= and Y= on lines of their own, which \s+ spans.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("X=(\\d+)\\s+Y=(\\d+)")).match(geometrie);
    // The first line of the text, right of the box's icon.
    xdotool({QStringLiteral("mousemove"), QString::number(m.captured(1).toInt() + 90),
             QString::number(m.captured(2).toInt() + 25), QStringLiteral("click"), QStringLiteral("--repeat"),
             QStringLiteral("3"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    // Selecting text under X fills the primary selection with no copy command, so the clipboard
    // keeps what it had.
    return selection(environnement(), QStringLiteral("primary"));
}

void serveur_x::cliquer(const QString& fenetre, int x, int y, int bouton) const {
    const QString geometrie = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenetre});
    const QRegularExpression re(QStringLiteral("X=(\\d+)\\s+Y=(\\d+)"));
    const QRegularExpressionMatch m = re.match(geometrie);
    // xdotool moves in screen coordinates. For a window at X=10, Y=30, the point (5, 8) becomes
    // (15, 60): the 22 skips the menu bar, so y = 0 is the top of the central area.
    xdotool({QStringLiteral("mousemove"), QString::number(m.captured(1).toInt() + x),
             QString::number(m.captured(2).toInt() + 22 + y), QStringLiteral("click"), QString::number(bouton)});
}

QImage serveur_x::capture(const QString& fenetre, const QString& fichier) const {
    QProcess p;
    p.setProcessEnvironment(environnement());
    p.start(QStringLiteral("import"), {QStringLiteral("-window"), fenetre, fichier});
    p.waitForFinished(10000);
    // A file that is missing or cannot be read gives a null image.
    return QImage(fichier);
}

programme_copie::programme_copie(bool avec_base) {
    pret_ = QFile::copy(QStringLiteral(VOREL_PROGRAMME), fichier(QStringLiteral("vorel")));
    if (pret_ && avec_base) {
        // QFile::copy carries the template's permissions over, and these may be read-only; the
        // game file has to be writable.
        pret_ = QFile::copy(QStringLiteral(VOREL_MODELE), base()) &&
                QFile::setPermissions(base(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

bool programme_copie::lancer(QProcess& programme, const serveur_x& x, const QStringList& arguments,
                             const QProcessEnvironment& en_plus) const {
    // Its own home, data and settings folders: no start may reach the user's
    // game or settings.
    QProcessEnvironment env = x.environnement();
    env.insert(QStringLiteral("HOME"), dossier_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), fichier(QStringLiteral("donnees")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), fichier(QStringLiteral("reglages")));
    // Inserted last, so a variable in `en_plus` wins over the same one set above.
    env.insert(en_plus);
    programme.setProcessEnvironment(env);
    programme.start(fichier(QStringLiteral("vorel")), arguments);
    // True means the process runs, not that its window is up: fenetres waits for that. The folder
    // goes with this object, which must therefore outlive the program.
    return programme.waitForStarted();
}

}  // namespace vorel::essai
