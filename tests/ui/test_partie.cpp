// Whole games played on the real window, as the game master plays them.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <QTextEdit>


#include "outils_fenetre.h"
#include "jeu/polices.h"

using namespace vorel::essai;

namespace {

// Compared byte for byte with the clipboard in partie_complete, so the CRLF line ends and the
// space before some of them are part of the expectation. The figures belong to that game: 9
// letters found, 1 to place, T still to be used.
const QString message_copie =
    QStringLiteral("[font=Courier New][size=5]LE CHAT DOR*[/size][/font]\r\n"
                   "[b][color=#FF0000]9[/color][/b] lettre(s) trouvée(s). \r\n"
                   "[b][color=#FF0000]1[/color][/b] lettres à placer \r\n"
                   "[font=Courier New][size=5][color=#4132F5]T [/color][/size][/font]\r\n");

// The two sentences are separated by a lone carriage return, not a line feed. The tests compare
// the box text exactly, so the separator counts as much as the words.
const QString sans_reference =
    QStringLiteral("Vous ne pouvez pas quitter le programme sans avoir au moins renseigné le texte de référence\r"
                   "Voulez-vous quand même quitter le programme ?");

const QString question_quitter =
    QStringLiteral("Vos données n'ont pas été enregistrées.\rVoulez-vous quand même quitter le programme ?");

}  // namespace

// Qt Test calls each private slot as a test, and runs a slot once per row when a slot of the same
// name ending in _data exists. Each test builds its own dossier_programme, so a game saved by one
// row is not there for the next. Actions that may open a message box go through repondre_boite,
// which answers the box and returns what it read, or through sans_boite where no box is expected.
class test_partie : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the other tests, so the fonts are substituted before the
    // first window is built.
    void initTestCase() { vorel::substituer_polices(); }

    void partie_complete() {
        dossier_programme dossier;
        fenetre_essai f(dossier);

        // A reference typed on two lines, left for the button.
        f.taper("ref", QStringLiteral("le chat"));
        // The Return key puts a line break between the words, and the next keys add a leading
        // space and two trailing ones. "init" must turn all of it into LE CHAT DORT: upper case,
        // one space between words, nothing at the end.
        QTest::keyClick(f.controle("ref"), Qt::Key_Return);
        QTest::keyClicks(f.controle("ref"), QStringLiteral(" dort  "));
        QVERIFY(sans_boite([&] { f.cliquer("init"); }));
        QCOMPARE(f.texte("ref"), QStringLiteral("LE CHAT DORT"));
        // One star per letter with the word gaps kept: 2 + 4 + 4 stars, hence 10 letters
        // remaining.
        QCOMPARE(f.texte("soluce"), QStringLiteral("** **** ****"));
        QCOMPARE(f.texte("lettres_restantes"), QStringLiteral("10"));

        // A proposal pasted from Linux, with its line feed, by a right-button press.
        QGuiApplication::clipboard()->setText(QStringLiteral("le chat dors\n"));
        f.clic_droit_proposition();
        // The paste leaves the text raw, line feed and lower case included. Only the check that
        // follows rewrites it, and there the line feed becomes the final space of the expected
        // text.
        QCOMPARE(f.texte("propal"), QStringLiteral("le chat dors\n"));
        QVERIFY(sans_boite([&] { f.cliquer("Générer"); }));
        QCOMPARE(f.texte("propal"), QStringLiteral("LE CHAT DORS "));
        // DORS against DORT matches on D, O and R but not on the last letter, which stays a star.
        // That makes 2 + 4 + 3 = 9 letters found and 1 remaining, the T listed in "lettres".
        QCOMPARE(f.texte("soluce"), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(f.texte("lettres_trouvées"), QStringLiteral("9"));
        QCOMPARE(f.texte("lettres_restantes"), QStringLiteral("1"));
        QCOMPARE(f.texte("lettres"), QStringLiteral("T "));
        auto* dialogue = f.controle<QDialog>("form_message");
        QVERIFY(!dialogue->isVisible());

        // A word too long: the dialog tells which, the check is rolled back.
        f.cliquer("Command1");
        // Command1 empties the proposal and gives it the focus, so the keys sent next form the
        // whole new proposal instead of following the old one.
        QVERIFY(f.controle("propal")->hasFocus());
        QTest::keyClicks(f.controle("propal"), QStringLiteral("le chats dort"));
        f.cliquer("Générer");
        // The dialog is not modal, so the click returns without waiting for an answer and
        // repondre_boite is not needed. QTRY_VERIFY keeps the event loop turning until the dialog
        // shows.
        QTRY_VERIFY(dialogue->isVisible());
        QCOMPARE(dialogue->windowTitle(), QStringLiteral("Vorel"));
        QCOMPARE(f.texte("err_label_soluce"), QStringLiteral("CHAT"));
        QCOMPARE(f.texte("err_label_propal"), QStringLiteral("CHATS"));
        // Words are counted from 1: LE is word 1, and CHATS, with five letters against the four of
        // CHAT, is word 2.
        QCOMPARE(f.texte("err_label_position"), QStringLiteral("2"));
        // The proposal also holds DORT, which would have revealed the last letter. The mask and
        // the count staying at DOR* and 9 show that nothing of a refused check is kept.
        QCOMPARE(f.texte("soluce"), QStringLiteral("LE CHAT DOR*"));
        QCOMPARE(f.texte("lettres_trouvées"), QStringLiteral("9"));
        QVERIFY(!dialogue->isModal());
        // Return presses the default button of a dialog, so bt_non must be that button for the
        // next key to close it.
        QVERIFY(f.controle<QPushButton>("bt_non")->isDefault());
        QTest::keyClick(dialogue, Qt::Key_Return);
        QVERIFY(!dialogue->isVisible());
        std::vector<QColor> couleurs = couleurs_caracteres(f);
        // In LE CHATS DORT, L, E and the space take indexes 0 to 2, so CHATS covers 3 to 7. Those
        // five characters must be red and the others must not.
        for (std::size_t i = 0; i < couleurs.size(); ++i)
            QCOMPARE(couleurs[i] == QColor(Qt::red), i >= 3 && i < 8);

        // The message for the forum, exactly.
        f.cliquer("bt_copier");
        QCOMPARE(QGuiApplication::clipboard()->text(), message_copie);

        // Saved: Quitter ends at once, without a question.
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        // fins counts the ends asked of the program. The test process itself goes on, which lets a
        // second window be opened on the same folder below.
        QCOMPARE(f.fins, 1);

        // The next start on the same file brings the game back.
        fenetre_essai suite(dossier);
        QCOMPARE(suite.texte("ref"), QStringLiteral("LE CHAT DORT"));
        QCOMPARE(suite.texte("soluce"), QStringLiteral("LE CHAT DOR*"));
        // The proposal comes back as it stood when saved, with the word that was too long,
        // although the mask beside it dates from the check before.
        QCOMPARE(suite.texte("propal"), QStringLiteral("LE CHATS DORT"));
        QCOMPARE(suite.texte("lettres"), QStringLiteral("T "));
        QCOMPARE(suite.texte("lettres_restantes"), QStringLiteral("1"));
        // The count of letters found is not brought back with the game: it shows 0 while the mask
        // already has nine letters and the remaining count is 1.
        QCOMPARE(suite.texte("lettres_trouvées"), QStringLiteral("0"));
    }

    // Every way to leave, with the boxes read and answered.
    void quitter_data() {
        QTest::addColumn<QString>("demande");
        QTest::newRow("bouton") << QStringLiteral("quit");
        QTest::newRow("menu") << QStringLiteral("menu_quit");
        // The empty value selects the third way out: demander then closes the window itself
        // instead of looking for a button or a menu entry.
        QTest::newRow("fermeture") << QString();
    }

    void quitter() {
        QFETCH(QString, demande);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // One lambda serves all three rows, so the checks below are identical whichever way the
        // user leaves. For a button, the value of the row is also the name of the control.
        const auto demander = [&] {
            if (demande.isEmpty()) f.fenetre->close();
            else if (demande == QLatin1String("menu_quit")) f.action("menu_quit")->trigger();
            else f.cliquer(demande.toUtf8().constData());
        };

        // No reference: a warning that asks, No the default; No goes on.
        std::optional<boite_lue> lue = repondre_boite(demander, QMessageBox::No);
        // QVERIFY leaves the test function when it fails, so the lines that read through lue are
        // not reached when no box came up.
        QVERIFY(lue);
        QCOMPARE(lue->titre, QStringLiteral("vorel"));
        QCOMPARE(lue->icone, QMessageBox::Warning);
        QCOMPARE(lue->texte, sans_reference);
        QCOMPARE(lue->boutons, QMessageBox::Yes | QMessageBox::No);
        // The two boxes differ in their default: No here, where the reference is missing, but Yes
        // for the question about unsaved data further down.
        QCOMPARE(lue->defaut, QMessageBox::No);
        QCOMPARE(f.fins, 0);
        QVERIFY(f.fenetre->isVisible());

        // Not saved during this run: the question; No stays, Yes ends.
        // Clean already: whichever control the request leaves, the text stays.
        f.taper("ref", QStringLiteral("ABC"));
        lue = repondre_boite(demander, QMessageBox::No);
        QVERIFY(lue);
        QCOMPARE(lue->titre, QStringLiteral("vorel"));
        QCOMPARE(lue->icone, QMessageBox::Question);
        QCOMPARE(lue->texte, question_quitter);
        QCOMPARE(lue->boutons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(lue->defaut, QMessageBox::Yes);
        QCOMPARE(f.fins, 0);
        QVERIFY(f.fenetre->isVisible());
        QCOMPARE(f.texte("ref"), QStringLiteral("ABC"));
        QVERIFY(repondre_boite(demander, QMessageBox::Yes));
        QCOMPARE(f.fins, 1);

        // No reference, and told to: the program ends.
        dossier_programme vierge;
        // The first window has already ended once, so answering Yes to the missing reference needs
        // a fresh folder and window. demander refers to f, hence the second lambda bound to g.
        fenetre_essai g(vierge);
        const auto demander_vierge = [&] {
            if (demande.isEmpty()) g.fenetre->close();
            else if (demande == QLatin1String("menu_quit")) g.action("menu_quit")->trigger();
            else g.cliquer(demande.toUtf8().constData());
        };
        lue = repondre_boite(demander_vierge, QMessageBox::Yes);
        QVERIFY(lue);
        QCOMPARE(lue->texte, sans_reference);
        QCOMPARE(g.fins, 1);
        QVERIFY(!g.fenetre->isEnabled());
    }

    // Saved, then the proposal changes: asked again; a change of its appearance alone is no change.
    // The other changes of the game are in sauvegarde_perdue.
    void proposition_modifiee() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.taper("propal", QStringLiteral("LE CHAT"));
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        // A colour is queued before each menu action as the answer of the picker. Both actions
        // change appearance only, so the quit that follows must find the game still saved.
        f.selecteur->couleurs.push_back(QColor(Qt::blue));
        f.action("mnu_police_propal")->trigger();
        f.selecteur->couleurs.push_back(QColor(Qt::blue));
        f.action("mnu_police_ref")->trigger();
        f.controle("propal")->setFocus();
        QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
        QCOMPARE(f.fins, 1);

        fenetre_essai suite(dossier);
        // Saving the reopened game first leaves the typed X as the only unsaved change, so the box
        // that follows can come from nothing else.
        suite.cliquer("record");
        suite.taper("propal", QStringLiteral("X"));
        QVERIFY(repondre_boite([&] { suite.cliquer("quit"); }, QMessageBox::No));
        QCOMPARE(suite.fins, 0);
    }

    // After a save, every change of what "Enregistrer" writes, and a save
    // that failed, make "Quitter" ask again. The proposal is saved empty, so
    // that no change of it hides the others, but for the check made again.
    void sauvegarde_perdue_data() {
        using geste = std::function<void(fenetre_essai&, const dossier_programme&)>;
        QTest::addColumn<geste>("changer");
        QTest::addColumn<bool>("proposition_gardee");
        // Selects the whole reference and types over it, as a user would, so the old text is
        // replaced rather than added to.
        const auto remplacer_ref = [](fenetre_essai& f, const QString& texte) {
            auto* ref = f.controle<QPlainTextEdit>("ref");
            f.fenetre->activateWindow();
            ref->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(ref, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(ref, texte);
        };
        // The rows run after this function has returned, so the lambda copies remplacer_ref with
        // [=]; a capture by reference would dangle.
        QTest::newRow("nouvelle référence initialisée") << geste([=](fenetre_essai& f, const dossier_programme&) {
            remplacer_ref(f, QStringLiteral("le chien"));
            f.cliquer("init");
            // "le chien" gives 2 and 5 stars. Inside a lambda a failing QCOMPARE is recorded but
            // returns from the lambda alone, and sauvegarde_perdue then carries on with its own
            // checks.
            QCOMPARE(f.texte("soluce"), QStringLiteral("** *****"));
        }) << false;
        QTest::newRow("référence modifiée") << geste([](fenetre_essai& f, const dossier_programme&) {
            f.taper("ref", QStringLiteral("S"));
        }) << false;
        QTest::newRow("lettres restantes modifiées") << geste([](fenetre_essai& f, const dossier_programme&) {
            f.taper("lettres", QStringLiteral("Z"));
        }) << false;
        // The new reference is needed after the page is cleared: without one, Quitter shows the
        // missing reference warning, as in effacer_page, and not the question expected here.
        QTest::newRow("page effacée puis nouvelle référence")
            << geste([=](fenetre_essai& f, const dossier_programme&) {
                   f.action("menu_delete")->trigger();
                   remplacer_ref(f, QStringLiteral("le chien"));
               }) << false;
        // The text of the proposal does not change, yet checking it again must count as a change.
        // This row keeps the proposal, since the check needs one to work on.
        QTest::newRow("même proposition vérifiée de nouveau")
            << geste([](fenetre_essai& f, const dossier_programme&) {
                   QVERIFY(sans_boite([&] { f.cliquer("Générer"); }));
               }) << true;
        // Emptying the table behind the program makes the next save fail. The game itself is
        // unchanged, so it is the failure alone that must mark the window as modified.
        QTest::newRow("enregistrement raté") << geste([](fenetre_essai& f, const dossier_programme& d) {
            executer_sql(d.fichier(), "DELETE FROM \"données\";");
            QVERIFY(repondre_boite([&] { f.cliquer("record"); }, QMessageBox::Ok));
        }) << false;
    }

    void sauvegarde_perdue() {
        // The type is spelled out because the alias geste is local to the data function. Its comma
        // lies inside parentheses, so the macro still sees two arguments.
        QFETCH(std::function<void(fenetre_essai&, const dossier_programme&)>, changer);
        QFETCH(bool, proposition_gardee);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        // "le chut" has the same word lengths as "le chat", so the check goes through without a
        // length error and only the A stays hidden.
        f.taper("propal", QStringLiteral("le chut"));
        f.cliquer("Générer");
        if (!proposition_gardee) f.cliquer("Command1");
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        // The starting point of every row: saved and unmodified. Without this check, a window that
        // was modified all along would pass the one after changer.
        QVERIFY(!f.fenetre->isWindowModified());
        const QString proposition = f.texte("propal");

        changer(f, dossier);
        // Proves that the row left the proposal alone, so the modified state comes from the change
        // under test.
        QCOMPARE(f.texte("propal"), proposition);
        QVERIFY(f.fenetre->isWindowModified());
        const std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
        QVERIFY(lue);
        QCOMPARE(lue->icone, QMessageBox::Question);
        QCOMPARE(lue->texte, question_quitter);
        QCOMPARE(f.fins, 0);
        QVERIFY(f.fenetre->isVisible());
    }

    // "Enregistrer" without a reference text is refused before the file is
    // touched: the saved game stays whole and still counts as not saved.
    void enregistrer_sans_reference() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        // The raw bytes of the file are kept, so even a write that put back the same game in
        // another form would be noticed.
        const std::string avant = octets_fichier(dossier.fichier());
        f.controle<QPlainTextEdit>("ref")->clear();
        QVERIFY(repondre_boite([&] { f.cliquer("record"); }, QMessageBox::Ok));
        QCOMPARE(octets_fichier(dossier.fichier()), avant);
        QVERIFY(f.fenetre->isWindowModified());
    }

    // The end of the desktop session closes the window: no box, whatever the game holds.
    void fin_de_session_data() {
        QTest::addColumn<QString>("reference");
        // The two rows are the two states in which Quitter shows a box, as tested in quitter:
        // unsaved text and no reference. Announcing the end of the session must silence both.
        QTest::newRow("partie non enregistrée") << QStringLiteral("LE CHAT");
        QTest::newRow("sans référence") << QString();
    }

    void fin_de_session() {
        QFETCH(QString, reference);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        if (!reference.isEmpty()) f.taper("ref", reference);
        f.fenetre->fin_de_session();
        QVERIFY(sans_boite([&] { f.fenetre->close(); }));
        QCOMPARE(f.fins, 1);
        // A second request of the same end changes nothing.
        QVERIFY(sans_boite([&] { f.fenetre->close(); }));
        // The count stays at 1, so closing a window that has already ended does not end the
        // program twice.
        QCOMPARE(f.fins, 1);
    }

    // "Effacer texte ci-dessus" after a save: emptying a proposal is a change
    // of it, an empty area only takes the caret; nothing else moves.
    void effacer_proposition_data() {
        QTest::addColumn<QString>("proposition");
        QTest::addColumn<bool>("question");
        QTest::newRow("proposition") << QStringLiteral("LE CHAT") << true;
        QTest::newRow("boite vide") << QString() << false;
    }

    void effacer_proposition() {
        QFETCH(QString, proposition);
        QFETCH(bool, question);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        if (!proposition.isEmpty()) f.taper("propal", proposition);
        QVERIFY(sans_boite([&] { f.cliquer("record"); }));
        // The other five texts are read in the same order before and after the click, so comparing
        // the two lists compares them field by field.
        const char* const autres[] = {"ref", "soluce", "lettres", "lettres_trouvées", "lettres_restantes"};
        QStringList avant;
        for (const char* nom : autres) avant << f.texte(nom);

        f.cliquer("Command1");
        QCOMPARE(f.texte("propal"), QString());
        QVERIFY(f.controle("propal")->hasFocus());
        QStringList apres;
        for (const char* nom : autres) apres << f.texte(nom);
        QCOMPARE(apres, avant);
        if (question) {
            const std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
            QVERIFY(lue);
            QCOMPARE(lue->icone, QMessageBox::Question);
            QCOMPARE(f.fins, 0);
        } else {
            QVERIFY(sans_boite([&] { f.cliquer("quit"); }));
            QCOMPARE(f.fins, 1);
        }
    }

    void effacer_page() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        f.taper("ref", QStringLiteral("le chat"));
        f.cliquer("init");
        f.taper("propal", QStringLiteral("LE CHAT"));
        f.cliquer("record");
        f.action("menu_delete")->trigger();
        for (const char* boite : {"ref", "soluce", "propal", "lettres"}) QCOMPARE(f.texte(boite), QString());
        // The cleared page shows a count of 0 here, not an empty text like the four boxes above.
        QCOMPARE(f.texte("lettres_restantes"), QStringLiteral("0"));
        QVERIFY(f.controle("ref")->hasFocus());
        std::optional<boite_lue> lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
        QVERIFY(lue);
        // A missing reference takes the warning, not the question about unsaved data, even though
        // the page was just cleared.
        QCOMPARE(lue->icone, QMessageBox::Warning);
        QCOMPARE(lue->texte, sans_reference);
        QCOMPARE(f.fins, 0);

        // The store keeps the last saved game.
        f.fenetre.reset();  // the program ends before it starts again
        fenetre_essai suite(dossier);
        QCOMPARE(suite.texte("ref"), QStringLiteral("LE CHAT"));
        // The proposal was saved without being checked, so all 2 + 4 letters of LE CHAT are still
        // to be found.
        QCOMPARE(suite.texte("lettres_restantes"), QStringLiteral("6"));
    }

    // A store that loses its rows while the program runs: each write is
    // refused with a message, nothing is taken as saved, nothing crashes.
    void base_qui_refuse() {
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // The rows go once the window is open, so the program has started normally and meets the
        // loss only when it writes.
        executer_sql(dossier.fichier(), "DELETE FROM \"couleurs\"; DELETE FROM \"données\";");

        f.selecteur->couleurs = {QColor(Qt::blue)};
        // Choosing a colour is written to the store at once, which is why the refusal appears here
        // without a click on "record".
        std::optional<boite_lue> lue = repondre_boite([&] { f.action("mnu_fond_ref")->trigger(); }, QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->titre, QStringLiteral("vorel"));
        QCOMPARE(lue->icone, QMessageBox::Critical);
        QVERIFY(!lue->texte.isEmpty());
        QCOMPARE(f.controle("ref")->palette().color(QPalette::Base), QColor(Qt::blue));  // the appearance is kept

        f.taper("ref", QStringLiteral("abc"));
        lue = repondre_boite([&] { f.cliquer("record"); }, QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->icone, QMessageBox::Critical);
        lue = repondre_boite([&] { f.cliquer("quit"); }, QMessageBox::No);
        QVERIFY(lue);
        // The refused save must not count as one, so Quitter still asks about unsaved data.
        QCOMPARE(lue->texte, question_quitter);
        QCOMPARE(f.fins, 0);
    }

    // The refusals and the version box, as the user sees them.
    void boites_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("icone");
        QTest::addColumn<QString>("texte");
        // One character more than the 600 that the message allows.
        const QString trop_long = QString(601, QLatin1Char('A'));
        const QString taille = QStringLiteral(
            "La taille du texte ne peut d'dépasser 600 caractères.\rMerci de réduire votre texte.");
        QTest::newRow("initialiser sans référence")
            << QString() << "init" << int(QMessageBox::Critical)
            << QStringLiteral("Il n'y a pas de texte de référence !");
        QTest::newRow("initialiser 601 caractères")
            << trop_long << "init" << int(QMessageBox::Critical) << taille;
        QTest::newRow("enregistrer sans référence")
            << QString() << "record" << int(QMessageBox::Critical)
            << QStringLiteral("Il n'y a pas de texte de référence !");
        // A reference is present but "init" was never clicked, so there is no game to check. This
        // refusal is a warning, while the others are critical.
        QTest::newRow("générer sans partie")
            << QStringLiteral("A") << "Générer" << int(QMessageBox::Warning)
            << QStringLiteral("Vous n'avez pas initialisé la liste de proposition !");
        QTest::newRow("version") << QString() << "mnu_version" << int(QMessageBox::NoIcon)
                                 << vorel::essai::texte_version;
    }

    void boites() {
        QFETCH(QString, reference);
        QFETCH(QString, action);
        QFETCH(int, icone);
        QFETCH(QString, texte);
        dossier_programme dossier;
        fenetre_essai f(dossier);
        // Sets the text in one go instead of key by key, which matters for the row of 601
        // characters.
        if (!reference.isEmpty()) f.controle<QPlainTextEdit>("ref")->setPlainText(reference);
        // The bytes are held in a local variable so that the pointer from constData() stays valid
        // while the lambda runs.
        const QByteArray nom = action.toUtf8();
        std::optional<boite_lue> lue = repondre_boite(
            [&] {
                if (action == QLatin1String("mnu_version")) f.action("mnu_version")->trigger();
                else f.cliquer(nom.constData());
            },
            QMessageBox::Ok);
        QVERIFY(lue);
        QCOMPARE(lue->titre, QStringLiteral("vorel"));
        QCOMPARE(int(lue->icone), icone);
        QCOMPARE(lue->texte, texte);
        QCOMPARE(lue->boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Holds for all rows: neither a refusal nor the version box starts a game, so no mask
        // appears.
        QCOMPARE(f.texte("soluce"), QString());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(test_partie)
#include "test_partie.moc"
