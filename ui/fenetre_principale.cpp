#include "fenetre_principale.h"

#include <array>

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "boite_message.h"
#include "zone_simple.h"
#include "bouton_fenetre.h"
#include "conversion_couleur.h"
#include "jeu/conversion_texte.h"
#include "core/catalogue.h"
#include "core/nettoyer_reference.h"
#include "core/proposition.h"
#include "core/version.h"
#include "jeu/messages_base.h"
#include "apercu_forum.h"
#include "fenetre_journal.h"
#include "dialogue_ecart.h"
#include "geometrie.h"
#include "jeu/partie_en_cours.h"
#include "jeu/polices.h"
#include "post/message_forum.h"
#include "presse_papiers.h"
#include "recuperation_partie.h"
#include "zone_proposition.h"

namespace vorel {

namespace {

// The twelve appearance entries, in menu order; no colour kind means a font entry.
struct action_apparence {
    const char* nom;
    const char32_t* libelle;
    zone_texte zone;
    std::optional<genre_couleur> genre;
};

const std::array<action_apparence, 12> actions_apparence{{
    {"mnu_fond_ref", textes_fenetre::fond_ref, zone_texte::ref, genre_couleur::fond},
    {"mnu_fond_trouvé", textes_fenetre::fond_soluce, zone_texte::soluce, genre_couleur::fond},
    {"mnu_fond_propal", textes_fenetre::fond_propal, zone_texte::propal, genre_couleur::fond},
    {"mnu_fond_lettres", textes_fenetre::fond_lettres, zone_texte::lettres, genre_couleur::fond},
    {"mnu_police_ref", textes_fenetre::couleur_texte_ref, zone_texte::ref, genre_couleur::texte},
    {"mnu_police_trouvé", textes_fenetre::couleur_texte_soluce, zone_texte::soluce, genre_couleur::texte},
    {"mnu_police_propal", textes_fenetre::couleur_texte_propal, zone_texte::propal, genre_couleur::texte},
    {"mnu_police_lettres", textes_fenetre::couleur_texte_lettres, zone_texte::lettres, genre_couleur::texte},
    {"mnu_font_ref", textes_fenetre::police_ref, zone_texte::ref, std::nullopt},
    {"mnu_font_soluce", textes_fenetre::police_soluce, zone_texte::soluce, std::nullopt},
    {"mnu_font_propal", textes_fenetre::police_propal, zone_texte::propal, std::nullopt},
    {"mnu_font_lettres", textes_fenetre::police_lettres, zone_texte::lettres, std::nullopt},
}};

// The program's keys work from each of its windows (the journal, the
// previews, the mismatch dialog), never through a modal box.
void partout(QAction* action, const QKeySequence& touches) {
    action->setShortcut(touches);
    action->setShortcutContext(Qt::ApplicationShortcut);
}

// How long the status bar tells that the game was saved.
constexpr int duree_annonce_ms = 4000;

// A divider stands after these entries.
constexpr std::array<std::pair<std::size_t, const char*>, 2> separateurs_apparence{
    {{3, "filler2"}, {7, "Filler4"}}};

QLabel* creer_etiquette(QWidget* parent, const char* nom, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromUtf8(nom));
    l->setFont(police_interface(12));
    return l;
}

QLabel* creer_compte(QWidget* parent, const char* nom, const QString& libelle) {
    auto* l = new QLabel(QString::number(0), parent);
    l->setObjectName(QString::fromUtf8(nom));
    // A screen reader reads the count as the name, the caption as its description.
    l->setAccessibleDescription(libelle);
    l->setFont(police_interface(15));
    laisser_voir(l);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    // Room for the ink of the largest count, 600, whatever the font.
    const QFontMetrics m = l->fontMetrics();
    l->setFixedSize(taille_twips(495, 375).expandedTo(QSize(m.boundingRect(QStringLiteral("600")).width(), m.height())));
    return l;
}

QPushButton* creer_bouton(QWidget* parent, const char* nom, const char32_t* texte, int largeur) {
    auto* b = new bouton_fenetre(vers_qstring(texte), parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setFont(police_interface(12));
    laisser_voir(b);
    // As designed, or as large as its caption needs in a wider font.
    b->setFixedSize(taille_twips(largeur, 375)
                        .expandedTo(QSize(b->sizeHint().width(), b->fontMetrics().height() + pixels(90))));
    return b;
}

// A text area whose preferred size is the designed one: at the window's
// default size the layout gives each area its designed place.
template <typename Zone>
class zone_dessinee final : public Zone {
public:
    zone_dessinee(QWidget* parent, QSize taille) : Zone(parent), taille_(taille) {}
    QSize sizeHint() const override { return taille_; }

private:
    QSize taille_;
};

template <typename Zone>
Zone* creer_zone(QWidget* parent, const char* nom, const QString& libelle, QSize taille, QSize minimale,
                 std::optional<QColor> fond) {
    Zone* b = new zone_dessinee<Zone>(parent, taille);
    b->setObjectName(QString::fromUtf8(nom));
    b->setAccessibleName(libelle);
    b->setFont(police_zone_dessinee());
    b->setMinimumSize(minimale);
    if (fond) {
        QPalette p = b->palette();
        p.setColor(QPalette::Base, *fond);
        b->setPalette(p);
    }
    return b;
}

// A caption above its area, its top `haut` twips above the area's.
QVBoxLayout* legende_sur(QLabel* legende, QWidget* zone, int haut) {
    auto* colonne = new QVBoxLayout;
    colonne->setSpacing(0);
    colonne->addWidget(legende, 0, Qt::AlignLeft);
    colonne->addSpacing(std::max(0, pixels(haut) - legende->sizeHint().height()));
    colonne->addWidget(zone);
    return colonne;
}

// A caption and its count on one line: the caption's top `decalage` twips
// below the count's, the count's right edge `marge` twips from the line's end.
QHBoxLayout* ligne_compte(QLabel* legende, QLabel* compte, int decalage, int marge) {
    auto* place_legende = new QVBoxLayout;
    place_legende->setSpacing(0);
    place_legende->addSpacing(pixels(decalage));
    place_legende->addWidget(legende, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(0);
    ligne->addLayout(place_legende);
    // Not a stretch: the counts keep their width, the areas take the room.
    ligne->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    ligne->addWidget(compte, 0, Qt::AlignTop);
    ligne->addSpacing(pixels(marge));
    return ligne;
}

// A gap of `largeur` twips that grows and shrinks with the window.
QSpacerItem* ecart(int largeur) {
    return new QSpacerItem(pixels(largeur), 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
}

}  // namespace

void fenetre_principale::suivre_recuperation(reprise_partie reprise) {
    recuperation_ = new recuperation_partie(*partie_, std::move(reprise), this);
    connect(recuperation_, &recuperation_partie::lecture_demandee, this, &fenetre_principale::lire_valeurs);
}

void fenetre_principale::arreter() {
    if (partie_->fermee()) return;
    lire_valeurs();
    recuperation_->garder();
    terminer();
}

fenetre_principale::fenetre_principale(partie_en_cours* partie, const apparence& reglages, reprise_partie reprise,
                                       std::function<void()> terminer,
                                       std::unique_ptr<selecteur_apparence> selecteur)
    : partie_(partie), terminer_(std::move(terminer)), selecteur_(std::move(selecteur)) {
    partie_->setParent(this);
    creer_controles();
    creer_menus();
    connecter();
    demarrer(reglages);
    // A saved journal that could not be read is told over the shown window.
    if (const std::optional<message>& avertissement = partie_->avertissement_journal()) {
        connect(this, &fenetre_principale::premiere_image_peinte, this,
                [this, m = *avertissement] { montrer_message(this, m); }, Qt::QueuedConnection);
    }
    suivre_recuperation(std::move(reprise));
}

fenetre_principale::~fenetre_principale() {
    // The journal window goes with the main window; it must not outlive the journal.
    delete fenetre_journal_;
}

const etat_partie& fenetre_principale::etat() const { return partie_->etat(); }

dialogue_ecart& fenetre_principale::dialogue_mots() {
    // Most games never meet a mismatch: the dialog is no part of start-up.
    if (!dialogue_ecart_) {
        dialogue_ecart_ = new dialogue_ecart(this);
        connect(dialogue_ecart_, &dialogue_ecart::ok_presse, this, &fenetre_principale::colorer_mot_propose);
    }
    return *dialogue_ecart_;
}

void fenetre_principale::creer_controles() {
    setObjectName(QStringLiteral("Form1"));
    auto* fond = new QWidget(this);
    setCentralWidget(fond);

    const QString libelle_ref = vers_qstring(textes_fenetre::libelle_ref);
    const QString libelle_soluce = vers_qstring(textes_fenetre::libelle_soluce);
    const QString libelle_propal = vers_qstring(textes_fenetre::libelle_propal);
    const QString libelle_lettres = vers_qstring(textes_fenetre::libelle_lettres);
    const QString libelle_trouvees = vers_qstring(textes_fenetre::libelle_lettres_trouvees);
    const QString libelle_restantes = vers_qstring(textes_fenetre::libelle_lettres_restantes);

    // Four lines of the designed font at least in the upper areas, two in
    // the remaining letters: a small screen takes the rest from them.
    const int ligne = QFontMetrics(police_zone_dessinee()).lineSpacing();
    const QSize minimale_haut(pixels(2250), 4 * ligne + 12);
    zone_ref_ = creer_zone<zone_simple>(fond, "ref", libelle_ref, taille_twips(5000, 6255), minimale_haut,
                                        vers_qcolor(0x00C0FFFF));
    zone_ref_->setFrameShape(QFrame::NoFrame);
    zone_soluce_ = creer_zone<zone_simple>(fond, "soluce", libelle_soluce, taille_twips(5000, 6255), minimale_haut,
                                           vers_qcolor(0x00FFFFC0));
    zone_soluce_->setReadOnly(true);
    zone_propal_ = creer_zone<zone_proposition>(fond, "propal", libelle_propal, taille_twips(4935, 6255),
                                                minimale_haut, std::nullopt);
    // Where proposals are pasted, under their caption.
    laisser_voir(zone_propal_);
    zone_lettres_ = creer_zone<zone_simple>(fond, "lettres", libelle_lettres, taille_twips(11055, 1575),
                                            QSize(pixels(4500), 2 * ligne + 12), vers_qcolor(0x00C0FFC0));

    compte_trouvees_ = creer_compte(fond, "lettres_trouvées", libelle_trouvees);
    compte_restantes_ = creer_compte(fond, "lettres_restantes", libelle_restantes);

    bouton_effacer_proposition_ = creer_bouton(fond, "Command1", textes_fenetre::effacer_proposition, 3015);
    bouton_initialiser_ = creer_bouton(fond, "init", textes_fenetre::initialiser, 1575);
    bouton_enregistrer_ = creer_bouton(fond, "record", textes_fenetre::enregistrer, 1575);
    bouton_copier_ = creer_bouton(fond, "bt_copier", textes_fenetre::copier, 1695);
    bouton_generer_ = creer_bouton(fond, "Générer", textes_fenetre::generer, 1695);
    bouton_quitter_ = creer_bouton(fond, "quit", textes_fenetre::quitter, 1575);

    // The designed places in twips, as gaps between the controls: at its
    // default size the window is as designed, and the areas, the one part
    // that expands, share what a larger or smaller window gives or takes.
    auto* textes = new QHBoxLayout;
    textes->setSpacing(0);
    textes->addLayout(legende_sur(creer_etiquette(fond, "Label1", libelle_ref), zone_ref_, 480));
    textes->addSpacing(pixels(160));
    textes->addLayout(legende_sur(creer_etiquette(fond, "Label3", libelle_soluce), zone_soluce_, 480));
    textes->addSpacing(pixels(160));
    QLabel* legende_propal = creer_etiquette(fond, "Label2", libelle_propal);
    laisser_voir(legende_propal);
    textes->addLayout(legende_sur(legende_propal, zone_propal_, 480));
    textes->addSpacing(pixels(15540 - 10440 - 4935));

    auto* comptes = new QVBoxLayout;
    comptes->setSpacing(0);
    comptes->addSpacing(pixels(7080 - 6975));
    auto* effacer = new QHBoxLayout;
    effacer->setSpacing(0);
    effacer->addSpacing(pixels(11760 - 11520));
    effacer->addWidget(bouton_effacer_proposition_);
    comptes->addLayout(effacer);
    comptes->addSpacing(pixels(7750 - 7455));
    QLabel* legende_trouvees = creer_etiquette(fond, "Label5", libelle_trouvees);
    QLabel* legende_restantes = creer_etiquette(fond, "Label4", libelle_restantes);
    laisser_voir(legende_trouvees);
    laisser_voir(legende_restantes);
    comptes->addLayout(ligne_compte(legende_trouvees, compte_trouvees_, 50, 600));
    comptes->addSpacing(pixels(8250 - 8125));
    comptes->addLayout(ligne_compte(legende_restantes, compte_restantes_, 30, 600));
    comptes->addStretch();

    auto* milieu = new QHBoxLayout;
    milieu->setSpacing(0);
    auto* lettres = new QVBoxLayout;
    lettres->setSpacing(0);
    lettres->addSpacing(pixels(7200 - 6975));
    lettres->addLayout(legende_sur(creer_etiquette(fond, "Label6", libelle_lettres), zone_lettres_, 360));
    milieu->addLayout(lettres);
    milieu->addSpacing(pixels(11520 - 11175));
    milieu->addLayout(comptes);
    milieu->addSpacing(pixels(15540 - 14775));

    auto* boutons = new QHBoxLayout;
    boutons->setSpacing(0);
    boutons->addItem(ecart(480 - 120));
    boutons->addWidget(bouton_initialiser_);
    boutons->addItem(ecart(2760 - 2055));
    boutons->addWidget(bouton_enregistrer_);
    boutons->addItem(ecart(6120 - 4335));
    boutons->addWidget(bouton_copier_);
    boutons->addItem(ecart(11280 - 7815));
    boutons->addWidget(bouton_generer_);
    boutons->addItem(ecart(13440 - 12975));
    boutons->addWidget(bouton_quitter_);
    boutons->addItem(ecart(15540 - 15015));

    auto* disposition = new QVBoxLayout(fond);
    disposition->setSpacing(0);
    disposition->setContentsMargins(pixels(120), pixels(240), 0, pixels(9795 - 9615));
    disposition->addLayout(textes);
    disposition->addLayout(milieu);
    disposition->addSpacing(pixels(9240 - 9135));
    disposition->addLayout(boutons);
    // Growing, the areas' rows keep their designed proportion; without
    // stretch factors, Qt would make them as tall as each other first.
    disposition->setStretch(0, textes->sizeHint().height());
    disposition->setStretch(1, milieu->sizeHint().height());
}

void fenetre_principale::creer_menus() {
    QMenu* fichier = menuBar()->addMenu(vers_qstring(textes_fenetre::menu_fichier));
    fichier->setObjectName(QStringLiteral("menu_Fichier"));
    QAction* effacer_donnees = fichier->addAction(vers_qstring(textes_fenetre::effacer_page));
    effacer_donnees->setObjectName(QStringLiteral("menu_delete"));
    connect(effacer_donnees, &QAction::triggered, this, &fenetre_principale::effacer_donnees_page);
    fichier->addSeparator()->setObjectName(QStringLiteral("filler"));
    QAction* quitter_menu = fichier->addAction(vers_qstring(textes_fenetre::quitter));
    quitter_menu->setObjectName(QStringLiteral("menu_quit"));
    // Named outright: not every platform theme binds the standard Quit key.
    partout(quitter_menu, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitter_menu, &QAction::triggered, this, [this] { presser(bouton_quitter_); });
    // "Enregistrer" has no menu entry; its key is the window's.
    QAction* enregistrer_touche = new QAction(this);
    enregistrer_touche->setObjectName(QStringLiteral("touche_enregistrer"));
    partout(enregistrer_touche, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(enregistrer_touche, &QAction::triggered, this, [this] { presser(bouton_enregistrer_); });
    addAction(enregistrer_touche);

    QMenu* couleurs = menuBar()->addMenu(vers_qstring(textes_fenetre::menu_apparence));
    couleurs->setObjectName(QStringLiteral("mnu_couleur"));
    for (std::size_t i = 0; i < actions_apparence.size(); ++i) {
        const action_apparence& e = actions_apparence[i];
        QAction* a = couleurs->addAction(vers_qstring(e.libelle));
        a->setObjectName(QString::fromUtf8(e.nom));
        connect(a, &QAction::triggered, this, [this, e] {
            if (e.genre) choisir_couleur(e.zone, *e.genre);
            else choisir_police(e.zone);
        });
        for (const auto& [apres, nom] : separateurs_apparence)
            if (apres == i) couleurs->addSeparator()->setObjectName(QString::fromUtf8(nom));
    }

    QAction* version = menuBar()->addAction(vers_qstring(textes_fenetre::menu_version));
    version->setObjectName(QStringLiteral("mnu_version"));
    connect(version, &QAction::triggered, this, &fenetre_principale::afficher_version);

    creer_menu_partie();
    ouvrir_menus_au_clavier();
}

void fenetre_principale::creer_menu_partie() {
    QMenu* menu = menuBar()->addMenu(vers_qstring(textes_journal::menu_partie));
    menu->setObjectName(QStringLiteral("mnu_partie"));
    // Ctrl+Z and Ctrl+Shift+Z stay with the text areas, for their own typing.
    annuler_ = action_de_pile(menu, "mnu_annuler_verification", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z),
                              &partie_en_cours::annuler);
    retablir_ = action_de_pile(menu, "mnu_retablir_verification", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y),
                               &partie_en_cours::retablir);
    connect(partie_, &partie_en_cours::annulations_changees, this, &fenetre_principale::nommer_annulations);
    nommer_annulations();
    menu->addActions({annuler_, retablir_});

    QAction* ouvrir = menu->addAction(vers_qstring(textes_journal::ouvrir_journal));
    ouvrir->setObjectName(QStringLiteral("mnu_journal"));
    partout(ouvrir, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));
    connect(ouvrir, &QAction::triggered, this, &fenetre_principale::ouvrir_journal);

    QAction* apercu = menu->addAction(vers_qstring(textes_journal::apercu_message));
    apercu->setObjectName(QStringLiteral("mnu_apercu_message"));
    partout(apercu, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    connect(apercu, &QAction::triggered, this, &fenetre_principale::montrer_apercu);
}

// Each entry says what it would undo or redo: a check or a cleared page.
void fenetre_principale::nommer_annulations() {
    annuler_->setEnabled(partie_->annulable());
    retablir_->setEnabled(partie_->retablissable());
    annuler_->setText(vers_qstring(partie_->libelle_annuler()));
    retablir_->setText(vers_qstring(partie_->libelle_retablir()));
}

// An undo or redo reads the shown values into the game before running, so
// that an edit of ref outlives it.
QAction* fenetre_principale::action_de_pile(QMenu* menu, const char* nom, const QKeySequence& touches,
                                            void (partie_en_cours::*operation)()) {
    auto* action = new QAction(menu);
    action->setObjectName(QString::fromUtf8(nom));
    partout(action, touches);
    connect(action, &QAction::triggered, this, [this, operation] {
        lire_valeurs();
        // The dialog would show a word of a check no longer in the game, and
        // its OK would colour a word of another proposal.
        if (dialogue_ecart_) dialogue_ecart_->hide();
        (partie_->*operation)();
    });
    return action;
}

// F10 and Alt with the first letter of a menu's caption, as on the desktop,
// without a "&" that would change the captions.
void fenetre_principale::ouvrir_menus_au_clavier() {
    const auto ouvrir = [this](QAction* titre) {
        if (titre->menu()) menuBar()->setActiveAction(titre);
        else titre->trigger();
    };
    const QList<QAction*> titres = menuBar()->actions();
    new QShortcut(QKeySequence(Qt::Key_F10), this, [ouvrir, titres] { ouvrir(titres.front()); });
    for (QAction* titre : titres)
        new QShortcut(QKeySequence(QStringLiteral("Alt+") + titre->text().front()), this,
                      [ouvrir, titre] { ouvrir(titre); });
}

void fenetre_principale::connecter() {
    connect(zone_ref_, &zone_simple::focus_quitte, this, &fenetre_principale::nettoyer_ref);
    connect(zone_propal_, &zone_proposition::focus_quitte, this, &fenetre_principale::normaliser_propal);
    connect(zone_propal_, &zone_proposition::bouton_presse, this, &fenetre_principale::coller_propal);
    connect(bouton_initialiser_, &QPushButton::clicked, this, &fenetre_principale::initialiser);
    connect(bouton_enregistrer_, &QPushButton::clicked, this, &fenetre_principale::enregistrer);
    connect(bouton_copier_, &QPushButton::clicked, this, &fenetre_principale::copier_message);
    connect(bouton_generer_, &QPushButton::clicked, this, &fenetre_principale::verifier);
    connect(bouton_quitter_, &QPushButton::clicked, this, &fenetre_principale::quitter);
    connect(bouton_effacer_proposition_, &QPushButton::clicked, this, &fenetre_principale::effacer_proposition);
    connect(partie_, &partie_en_cours::partie_changee, this, &fenetre_principale::montrer_valeurs);
    connect(partie_, &partie_en_cours::modifiee_changee, this, &QWidget::setWindowModified);
    // A desktop logout waits on no message box of the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { fin_de_session(); }, Qt::DirectConnection);
}

// Once the restored game is shown, every edit of an area the user types in is
// a change of the game.
void fenetre_principale::suivre_saisie() {
    connect(zone_propal_, &zone_proposition::texte_modifie, partie_, &partie_en_cours::proposition_tapee);
    for (zone_simple* zone : {zone_ref_, zone_lettres_})
        connect(zone, &QPlainTextEdit::textChanged, partie_, &partie_en_cours::zone_tapee);
}

void fenetre_principale::fin_de_session() { session_finissante_ = true; }

// A key of the program presses its button, focus first, as a click does.
// From another window of the program this window's area lost no focus that
// counts: it is cleaned up here, as the click's focus would have.
void fenetre_principale::presser(QPushButton* bouton) {
    if (!isActiveWindow()) {
        if (focusWidget() == zone_ref_) nettoyer_ref();
        else if (focusWidget() == zone_propal_) normaliser_propal();
    }
    bouton->setFocus(Qt::ShortcutFocusReason);
    bouton->click();
}

void fenetre_principale::demarrer(const apparence& reglages) {
    // "[*]" shows, as the desktop does, whether the game holds what
    // "Enregistrer" has not written.
    setWindowTitle(vers_qstring(remplir(textes_fenetre::titre, {version_programme})) + QStringLiteral("[*]"));
    // There from the start: the message of a save moves no edge of the window.
    statusBar();
    tenir_dans_ecran();
    // The saved appearance before the texts: each area lays its text out once, in its own font.
    appliquer_apparence(reglages);
    montrer_valeurs();
    suivre_saisie();
}

void fenetre_principale::tenir_dans_ecran() {
    const QScreen* ecran = screen();
    if (!ecran) return;
    // Before the window is first shown its frame is not known: a title bar
    // of two lines of the caption's font is allowed for, and the window
    // checks again once it has its frame.
    QMargins bords(0, 2 * fontMetrics().height(), 0, 0);
    if (frameGeometry() != geometry()) {
        const QRect cadre = frameGeometry(), interieur = geometry();
        bords = QMargins(interieur.left() - cadre.left(), interieur.top() - cadre.top(),
                         cadre.right() - interieur.right(), cadre.bottom() - interieur.bottom());
    }
    const QRect libre = ecran->availableGeometry();
    const QSize en_plus(bords.left() + bords.right(), bords.top() + bords.bottom());
    // Sized first: the resize of the first show would otherwise place the
    // inside where the frame was meant to be, with the title bar above the screen.
    layout()->activate();
    resize(sizeHint().boundedTo(libre.size() - en_plus).expandedTo(minimumSizeHint()));
    // The outer frame, title bar included, 200 twips from the screen's
    // corner, or nearer it where the free area would not hold it there.
    QRect cadre(ecran->geometry().topLeft() + QPoint(pixels(200), pixels(200)), size() + en_plus);
    if (cadre.right() > libre.right()) cadre.moveRight(libre.right());
    if (cadre.bottom() > libre.bottom()) cadre.moveBottom(libre.bottom());
    if (cadre.left() < libre.left()) cadre.moveLeft(libre.left());
    if (cadre.top() < libre.top()) cadre.moveTop(libre.top());
    move(cadre.topLeft());
}

void fenetre_principale::lire_valeurs() {
    partie_->lire(lire_zone(zone_ref_->texte_exact()), lire_zone(zone_propal_->texte_exact()),
                  lire_zone(zone_lettres_->texte_exact()));
}

void fenetre_principale::montrer_valeurs() {
    const etat_partie& etat = partie_->etat();
    zone_ref_->remplacer_texte(ecrire_zone(etat.ref));
    zone_soluce_->remplacer_texte(ecrire_zone(etat.soluce));
    zone_propal_->remplacer_texte(ecrire_zone(etat.propal));
    zone_lettres_->remplacer_texte(ecrire_zone(etat.lettres));
    compte_trouvees_->setText(QString::number(etat.lettres_trouvees));
    compte_restantes_->setText(QString::number(etat.lettres_restantes));
}

void fenetre_principale::nettoyer_ref() {
    zone_ref_->remplacer_texte(ecrire_zone(nettoyer_reference(lire_zone(zone_ref_->texte_exact()))));
}

void fenetre_principale::normaliser_propal() {
    zone_propal_->remplacer_texte(ecrire_zone(normaliser_proposition(lire_zone(zone_propal_->texte_exact()))));
}

void fenetre_principale::coller_propal(bool bouton_droit) {
    // The clipboard keeps its own line breaks; the area turns each into one.
    const texte colle = coller_proposition(lire_zone(zone_propal_->texte_exact()), bouton_droit, [] {
        return depuis_qstring(QGuiApplication::clipboard()->text());
    });
    zone_propal_->remplacer_texte(ecrire_zone(colle));
}

void fenetre_principale::initialiser() {
    lire_valeurs();
    if (const std::optional<message> refus = partie_->initialiser()) montrer_message(this, *refus);
}

void fenetre_principale::enregistrer() {
    lire_valeurs();
    if (const std::optional<message> refus = partie_->enregistrer()) {
        montrer_message(this, *refus);
        return;
    }
    recuperation_->partie_enregistree();
    statusBar()->showMessage(vers_qstring(textes_fenetre::partie_enregistree), duree_annonce_ms);
}

void fenetre_principale::copier_message() {
    lire_valeurs();
    copier_texte(message_forum(partie_->etat()));
}

void fenetre_principale::verifier() {
    lire_valeurs();
    const resultat_verification r = partie_->verifier();
    if (r.refus) montrer_message(this, *r.refus);
    if (r.ecart_trouve) dialogue_mots().montrer(partie_->etat().ecart_mots);
}

void fenetre_principale::quitter() {
    if (partie_->fermee()) return;  // already ending: a late close request changes nothing
    lire_valeurs();
    const decision_quitter decision = partie_->quitter();
    if (decision.suite == suite_quitter::demander && !montrer_message(this, decision.message_a_montrer)) return;
    // A signal met while the question was open has ended the program already,
    // its recovery copy kept: the message box's return is no answer.
    if (partie_->fermee()) return;
    recuperation_->partie_quittee();
    terminer();
}

void fenetre_principale::terminer() {
    partie_->fermer();
    // The event loop may still hand out a few queued clicks and keys before it returns.
    setEnabled(false);
    terminer_();
}

void fenetre_principale::effacer_proposition() {
    lire_valeurs();
    partie_->effacer_proposition();
    zone_propal_->setFocus(Qt::OtherFocusReason);
}

void fenetre_principale::effacer_donnees_page() {
    lire_valeurs();
    partie_->effacer_page();
    zone_ref_->setFocus(Qt::OtherFocusReason);
}

void fenetre_principale::ouvrir_journal() {
    if (!fenetre_journal_) {
        fenetre_journal_ = new fenetre_journal(this, partie_->journal_verifications());
        fenetre_journal_->montrer_joueur_suivant(partie_->joueur_suivant());
        connect(fenetre_journal_, &fenetre_journal::joueur_suivant_tape, partie_,
                &partie_en_cours::nommer_joueur_suivant);
        connect(partie_, &partie_en_cours::joueur_suivant_change, fenetre_journal_,
                [this] { fenetre_journal_->montrer_joueur_suivant(partie_->joueur_suivant()); });
    }
    fenetre_journal_->ouvrir();
}

void fenetre_principale::montrer_apercu() {
    lire_valeurs();
    if (!apercu_forum_) apercu_forum_ = new apercu_forum(this, textes_journal::titre_apercu_message);
    apercu_forum_->montrer(message_forum(partie_->etat()));
}

void fenetre_principale::afficher_version() {
    montrer_message(this, {icone_message::aucune, remplir(textes_fenetre::texte_version, {version_programme})});
}

void fenetre_principale::colorer_mot_propose() {
    const ecart_mots& ecart = partie_->etat().ecart_mots;
    if (ecart.mot_propose.empty()) return;
    const plage_document plage = plage_dans_document(zone_propal_->texte_exact(), ecart.debut_mot_propose,
                                                     static_cast<int>(ecart.mot_propose.size()));
    zone_propal_->colorer(plage.debut, plage.fin, Qt::red);
}

void fenetre_principale::closeEvent(QCloseEvent* e) {
    e->ignore();
    // The end of the desktop session: no question that it would wait on.
    if (session_finissante_) {
        if (!partie_->fermee()) terminer();
        return;
    }
    quitter();
}

bool fenetre_principale::event(QEvent* e) {
    // The frame the window manager gave may not fit where the allowance did.
    const bool place = e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize;
    if (place && !cadre_connu_ && isVisible() && frameGeometry() != geometry()) {
        cadre_connu_ = true;
        if (screen() && !screen()->availableGeometry().contains(frameGeometry())) tenir_dans_ecran();
    }
    if (e->type() == QEvent::Paint && !image_peinte_) {
        image_peinte_ = true;
        emit premiere_image_peinte();
    }
    return QMainWindow::event(e);
}

zone_jeu* fenetre_principale::zone_de(zone_texte zone) const {
    zone_jeu* const zones[] = {zone_ref_, zone_soluce_, zone_propal_, zone_lettres_};
    return zones[static_cast<std::size_t>(zone)];
}

QColor fenetre_principale::couleur_zone(zone_texte zone, genre_couleur genre) const {
    const zone_jeu* b = zone_de(zone);
    return genre == genre_couleur::fond ? b->couleur_fond() : b->couleur_texte();
}

void fenetre_principale::appliquer_couleur(zone_texte zone, genre_couleur genre, const QColor& couleur) {
    zone_jeu* b = zone_de(zone);
    if (genre == genre_couleur::fond) b->appliquer_couleur_fond(couleur);
    else b->appliquer_couleur_texte(couleur);
}

void fenetre_principale::choisir_couleur(zone_texte zone, genre_couleur genre) {
    const std::optional<QColor> choix =
        selecteur_->choisir_couleur(this, couleur_choisie_.value_or(couleur_zone(zone, genre)));
    if (!choix || partie_->fermee()) return;
    couleur_choisie_ = choix;
    appliquer_couleur(zone, genre, *choix);
    if (const std::optional<message> refus = partie_->ecrire_couleur(zone, genre, vers_colorref(*choix)))
        montrer_message(this, *refus);
}

void fenetre_principale::choisir_police(zone_texte zone) {
    const QFont montree = police_montree(zone_de(zone)->police());
    const std::optional<QFont> choix = selecteur_->choisir_police(this, police_choisie_.value_or(montree));
    if (!choix || partie_->fermee()) return;
    police_choisie_ = choix;
    const police_choisie police{depuis_qstring(choix->family()), arrondir_taille_police(choix->pointSizeF()),
                                choix->bold(), choix->italic()};
    // OK on the font already shown: nothing the user could see would change.
    if (vers_qstring(police.nom) == montree.family() &&
        police.taille == arrondir_taille_police(montree.pointSizeF()) && police.gras == montree.bold() &&
        police.italique == montree.italic())
        return;
    zone_de(zone)->appliquer_police(police_zone(vers_qstring(police.nom), police.taille, police.gras, police.italique));
    if (const std::optional<message> refus = partie_->ecrire_police(zone, police)) montrer_message(this, *refus);
}

void fenetre_principale::appliquer_apparence(const apparence& reglages) {
    // From the designed font, as after a pick: the appearance is the same.
    const QFont dessinee = police_zone_dessinee();
    for (zone_texte zone : zones_texte) {
        const reglages_zone& r = reglages[zone];
        if (r.fond) appliquer_couleur(zone, genre_couleur::fond, vers_qcolor(*r.fond));
        if (r.couleur_texte) appliquer_couleur(zone, genre_couleur::texte, vers_qcolor(*r.couleur_texte));
        zone_de(zone)->appliquer_police(police_zone(r.police.nom ? vers_qstring(*r.police.nom) : dessinee.family(),
                                                  r.police.taille && *r.police.taille > 0 ? *r.police.taille : 0,
                                                  r.police.gras.value_or(dessinee.bold()),
                                                  r.police.italique.value_or(dessinee.italic())));
    }
}

}  // namespace vorel
