#include "fenetre_journal.h"

#include <limits>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

#include "apercu_forum.h"
#include "jeu/conversion_texte.h"
#include "core/catalogue.h"
#include "core/nom_joueur.h"
#include "courbe_restantes.h"
#include "delegue_journal.h"
#include "jeu/source_journal.h"
#include "geometrie.h"
#include "placement.h"
#include "jeu/polices.h"
#include "post/bilan_forum.h"
#include "presse_papiers.h"
#include "saisie_nom.h"
#include "places_fenetres.h"
#include "table_journal.h"

namespace vorel {

namespace {

// A name of any length (the line edit's own limit is 32767 characters), on one line.
class delegue_joueur : public delegue_journal {
public:
    using delegue_journal::delegue_journal;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editeur = delegue_journal::createEditor(parent, option, index);
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur)) {
            ligne->setMaxLength(std::numeric_limits<int>::max());
            ligne->setValidator(new saisie_nom(ligne));
        }
        return editeur;
    }
};

// A plain top-level QWidget reads as a "filler" to a screen reader: this one
// is a window.
QAccessibleInterface* accessible_fenetre(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(fenetre_journal::staticMetaObject.className()) && objet && objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Window);
    return nullptr;
}

// Large enough for the table's columns and the chart on a 1280-pixel
// screen, small enough to sit below the main window there.
constexpr QSize taille_voulue(1250, 330);
constexpr QSize taille_minimale(640, 200);

// Where the window was left, frame excluded.
const QString cle_place = QStringLiteral("fenetre_journal/place");

// A button with the keys Ctrl+Alt and `touche`, as the journal's menu entries
// have; its hover text tells them.
QPushButton* creer_bouton(QWidget* parent, const char* nom, const char32_t* libelle, Qt::Key touche) {
    auto* b = new QPushButton(vers_qstring(libelle), parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setAutoDefault(false);
    b->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | touche));
    b->setToolTip(vers_qstring(libelle) + QStringLiteral(" (") + b->shortcut().toString(QKeySequence::NativeText) +
                  QStringLiteral(")"));
    return b;
}

}  // namespace

fenetre_journal::fenetre_journal(QWidget* parent, source_journal* source)
    : QWidget(parent, Qt::Window), source_(source) {
    static const bool accessible = (QAccessible::installFactory(accessible_fenetre), true);
    (void)accessible;
    setObjectName(QStringLiteral("fenetre_journal"));
    setWindowTitle(vers_qstring(textes_journal::titre_fenetre));
    setAccessibleName(windowTitle());

    auto* libelle_joueur = new QLabel(vers_qstring(textes_journal::joueur_suivant), this);
    joueur_suivant_ = new QLineEdit(this);
    joueur_suivant_->setObjectName(QStringLiteral("joueur_suivant"));
    joueur_suivant_->setMaxLength(std::numeric_limits<int>::max());
    joueur_suivant_->setValidator(new saisie_nom(joueur_suivant_));
    joueur_suivant_->setPlaceholderText(vers_qstring(textes_journal::joueur_suivant_description));
    joueur_suivant_->setAccessibleName(vers_qstring(textes_journal::joueur_suivant_description));
    joueur_suivant_->setMinimumWidth(260);
    joueur_suivant_->setMaximumWidth(360);
    libelle_joueur->setBuddy(joueur_suivant_);
    // The names already in the journal, offered as one types: one spelling a player.
    noms_connus_ = new QStringListModel(this);
    auto* completion = new QCompleter(noms_connus_, this);
    completion->setCaseSensitivity(Qt::CaseInsensitive);
    completion->setFilterMode(Qt::MatchContains);
    joueur_suivant_->setCompleter(completion);
    // A name taken from the list is set, not typed: the game takes it too.
    connect(completion, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& nom) { emit joueur_suivant_tape(depuis_qstring(nom)); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(source_, signal, this, [this] { noms_a_jour_ = false; });
    connect(source_, &QAbstractItemModel::modelReset, this, [this] { noms_a_jour_ = false; });
    connect(source_, &QAbstractItemModel::dataChanged, this, [this] { noms_a_jour_ = false; });
    joueur_suivant_->installEventFilter(this);
    connect(joueur_suivant_, &QLineEdit::textEdited, this,
            [this](const QString& nom) { emit joueur_suivant_tape(depuis_qstring(nom)); });

    auto* table = new table_journal(this);
    table_ = table;
    table_->setObjectName(QStringLiteral("table_journal"));
    table_->setAccessibleName(vers_qstring(textes_journal::titre_fenetre));
    table_->setModel(source_);
    table_->setItemDelegate(new delegue_journal(table_));
    table_->setItemDelegateForColumn(source_journal::joueur, new delegue_joueur(table_));
    table_->verticalHeader()->hide();
    // Fixed row heights and widths: nothing measures every row, so thousands open at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    // Tab goes on to the other controls; the arrows walk the cells.
    table_->setTabKeyNavigation(false);
    table_->setFont(police_interface(9));
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Widths from the fonts shown, on a check of the widest kind: a larger
    // font widens the columns instead of clipping them.
    source_journal exemple(nullptr);
    exemple.ajouter({9999, U"2026-09-30T23:59:59", texte(20, U'M'), U"ACDHLLMORT", texte(20, U'M'), 600, 600,
                     texte(14, U'n')});
    table->largeurs_d_apres(exemple);

    courbe_ = new courbe_restantes(this, source_);

    bouton_apercu_bilan_ = creer_bouton(this, "bt_apercu_bilan", textes_journal::apercu_bilan, Qt::Key_P);
    connect(bouton_apercu_bilan_, &QPushButton::clicked, this, &fenetre_journal::montrer_bilan);
    bouton_copier_bilan_ = creer_bouton(this, "bt_copier_bilan", textes_journal::copier_bilan, Qt::Key_B);
    connect(bouton_copier_bilan_, &QPushButton::clicked, this, &fenetre_journal::copier_bilan);

    auto* haut = new QHBoxLayout;
    haut->addWidget(libelle_joueur);
    haut->addWidget(joueur_suivant_);
    haut->addStretch();
    haut->addWidget(bouton_apercu_bilan_);
    haut->addWidget(bouton_copier_bilan_);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(table_, 1);
    milieu->addWidget(courbe_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addLayout(milieu, 1);
    setTabOrder(joueur_suivant_, table_);
    setTabOrder(table_, bouton_apercu_bilan_);
    setTabOrder(bouton_apercu_bilan_, bouton_copier_bilan_);
    setMinimumSize(taille_minimale);
    resize(taille_voulue);
}

void fenetre_journal::ouvrir() {
    if (!laissee_) laissee_ = place_gardee();
    if (laissee_) setGeometry(*laissee_);
    else placer();
    // The caret stays where the game master was typing: the window comes up
    // without taking the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}

QMargins fenetre_journal::bords_principale() const {
    // Frames as the main window's: this window has none of its own until shown.
    const QWidget* principale = parentWidget();
    const QRect cadre = principale->frameGeometry();
    const QRect interieur = principale->geometry();
    return {interieur.left() - cadre.left(), interieur.top() - cadre.top(), cadre.right() - interieur.right(),
            cadre.bottom() - interieur.bottom()};
}

void fenetre_journal::placer() {
    QWidget* principale = parentWidget();
    const QScreen* ecran = principale->screen();
    if (!ecran) return;
    const QMargins bords = bords_principale();
    const QSize en_plus(bords.left() + bords.right(), bords.top() + bords.bottom());
    const QRect cadre = principale->frameGeometry();
    QList<QRect> a_laisser;
    for (const QWidget* w : principale->findChildren<QWidget*>())
        if (w->window() == principale && w->isVisible() && a_laisser_voir(w))
            a_laisser << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    // Its menus, with undo and the journal's own entry, in sight where the rest allows.
    QList<QRect> a_menager;
    if (const auto* fenetre = qobject_cast<const QMainWindow*>(principale); fenetre && fenetre->menuWidget())
        a_menager << QRect(fenetre->menuWidget()->mapToGlobal(QPoint(0, 0)), fenetre->menuWidget()->size());
    const QRect place = placer_a_cote(ecran->availableGeometry(), cadre, a_laisser, a_menager,
                                      taille_voulue + en_plus, minimumSize() + en_plus);
    setGeometry(place - bords);
}

std::optional<QRect> fenetre_journal::place_gardee() const {
    const QRect gardee = places_fenetres().value(cle_place).toRect();
    if (!gardee.isValid() || gardee.width() < minimumWidth() || gardee.height() < minimumHeight()) return {};
    // Only where the screen it was on, or another, still holds it whole.
    const QRect cadre = gardee + bords_principale();
    const QScreen* ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran || !ecran->availableGeometry().contains(cadre)) return {};
    return gardee;
}

void fenetre_journal::garder_place() {
    laissee_ = geometry();
    places_fenetres().setValue(cle_place, *laissee_);
}

fenetre_journal::~fenetre_journal() {
    // The program ends with the window open: it opens there at the next start.
    if (isVisible()) garder_place();
}

void fenetre_journal::montrer_joueur_suivant(const texte& nom) {
    const QString montre = vers_qstring(nom);
    if (joueur_suivant_->text() != montre) joueur_suivant_->setText(montre);
}

bool fenetre_journal::eventFilter(QObject* objet, QEvent* e) {
    // The list is made when the field is about to be used, not at every check.
    if (objet == joueur_suivant_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress) &&
        !noms_a_jour_) {
        QStringList noms;
        for (const texte& nom : noms_joueurs(source_->entrees())) noms << vers_qstring(nom);
        noms_connus_->setStringList(noms);
        noms_a_jour_ = true;
    }
    return QWidget::eventFilter(objet, e);
}

void fenetre_journal::keyPressEvent(QKeyEvent* e) {
    // What no control took: a cell's editor keeps its own Escape.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void fenetre_journal::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) garder_place();
    QWidget::hideEvent(e);
}

void fenetre_journal::copier_bilan() { copier_texte(bilan_forum(source_->entrees())); }

void fenetre_journal::montrer_bilan() {
    if (!apercu_bilan_) apercu_bilan_ = new apercu_forum(this, textes_journal::titre_apercu_bilan);
    apercu_bilan_->montrer(bilan_forum(source_->entrees()));
}

}  // namespace vorel
