#include "formulaire_principal.h"

#include <algorithm>
#include <optional>

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "bouton_fenetre.h"
#include "conversion_couleur.h"
#include "core/catalogue.h"
#include "geometrie.h"
#include "jeu/conversion_texte.h"
#include "jeu/polices.h"
#include "zone_proposition.h"
#include "zone_simple.h"

namespace vorel {

namespace {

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

zone_jeu* formulaire_principal::zone_de(zone_texte zone) const {
    zone_jeu* const zones[] = {zone_ref, zone_soluce, zone_propal, zone_lettres};
    return zones[static_cast<std::size_t>(zone)];
}

formulaire_principal creer_controles(QMainWindow& fenetre) {
    auto* fond = new QWidget(&fenetre);
    fenetre.setCentralWidget(fond);
    formulaire_principal f;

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
    f.zone_ref = creer_zone<zone_simple>(fond, "ref", libelle_ref, taille_twips(5000, 6255), minimale_haut,
                                          vers_qcolor(0x00C0FFFF));
    f.zone_ref->setFrameShape(QFrame::NoFrame);
    f.zone_soluce = creer_zone<zone_simple>(fond, "soluce", libelle_soluce, taille_twips(5000, 6255),
                                             minimale_haut, vers_qcolor(0x00FFFFC0));
    f.zone_soluce->setReadOnly(true);
    f.zone_propal = creer_zone<zone_proposition>(fond, "propal", libelle_propal, taille_twips(4935, 6255),
                                                  minimale_haut, std::nullopt);
    // Where proposals are pasted, under their caption.
    laisser_voir(f.zone_propal);
    f.zone_lettres = creer_zone<zone_simple>(fond, "lettres", libelle_lettres, taille_twips(11055, 1575),
                                              QSize(pixels(4500), 2 * ligne + 12), vers_qcolor(0x00C0FFC0));

    f.compte_trouvees = creer_compte(fond, "lettres_trouvées", libelle_trouvees);
    f.compte_restantes = creer_compte(fond, "lettres_restantes", libelle_restantes);

    f.bouton_effacer_proposition = creer_bouton(fond, "Command1", textes_fenetre::effacer_proposition, 3015);
    f.bouton_initialiser = creer_bouton(fond, "init", textes_fenetre::initialiser, 1575);
    f.bouton_enregistrer = creer_bouton(fond, "record", textes_fenetre::enregistrer, 1575);
    f.bouton_copier = creer_bouton(fond, "bt_copier", textes_fenetre::copier, 1695);
    f.bouton_generer = creer_bouton(fond, "Générer", textes_fenetre::generer, 1695);
    f.bouton_quitter = creer_bouton(fond, "quit", textes_fenetre::quitter, 1575);

    // The designed places in twips, as gaps between the controls: at its
    // default size the window is as designed, and the areas, the one part
    // that expands, share what a larger or smaller window gives or takes.
    auto* textes = new QHBoxLayout;
    textes->setSpacing(0);
    textes->addLayout(legende_sur(creer_etiquette(fond, "Label1", libelle_ref), f.zone_ref, 480));
    textes->addSpacing(pixels(160));
    textes->addLayout(legende_sur(creer_etiquette(fond, "Label3", libelle_soluce), f.zone_soluce, 480));
    textes->addSpacing(pixels(160));
    QLabel* legende_propal = creer_etiquette(fond, "Label2", libelle_propal);
    laisser_voir(legende_propal);
    textes->addLayout(legende_sur(legende_propal, f.zone_propal, 480));
    textes->addSpacing(pixels(15540 - 10440 - 4935));

    auto* comptes = new QVBoxLayout;
    comptes->setSpacing(0);
    comptes->addSpacing(pixels(7080 - 6975));
    auto* effacer = new QHBoxLayout;
    effacer->setSpacing(0);
    effacer->addSpacing(pixels(11760 - 11520));
    effacer->addWidget(f.bouton_effacer_proposition);
    comptes->addLayout(effacer);
    comptes->addSpacing(pixels(7750 - 7455));
    QLabel* legende_trouvees = creer_etiquette(fond, "Label5", libelle_trouvees);
    QLabel* legende_restantes = creer_etiquette(fond, "Label4", libelle_restantes);
    laisser_voir(legende_trouvees);
    laisser_voir(legende_restantes);
    comptes->addLayout(ligne_compte(legende_trouvees, f.compte_trouvees, 50, 600));
    comptes->addSpacing(pixels(8250 - 8125));
    comptes->addLayout(ligne_compte(legende_restantes, f.compte_restantes, 30, 600));
    comptes->addStretch();

    auto* milieu = new QHBoxLayout;
    milieu->setSpacing(0);
    auto* lettres = new QVBoxLayout;
    lettres->setSpacing(0);
    lettres->addSpacing(pixels(7200 - 6975));
    lettres->addLayout(legende_sur(creer_etiquette(fond, "Label6", libelle_lettres), f.zone_lettres, 360));
    milieu->addLayout(lettres);
    milieu->addSpacing(pixels(11520 - 11175));
    milieu->addLayout(comptes);
    milieu->addSpacing(pixels(15540 - 14775));

    auto* boutons = new QHBoxLayout;
    boutons->setSpacing(0);
    boutons->addItem(ecart(480 - 120));
    boutons->addWidget(f.bouton_initialiser);
    boutons->addItem(ecart(2760 - 2055));
    boutons->addWidget(f.bouton_enregistrer);
    boutons->addItem(ecart(6120 - 4335));
    boutons->addWidget(f.bouton_copier);
    boutons->addItem(ecart(11280 - 7815));
    boutons->addWidget(f.bouton_generer);
    boutons->addItem(ecart(13440 - 12975));
    boutons->addWidget(f.bouton_quitter);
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
    return f;
}

}  // namespace vorel
