/*
 * Applies colours and fonts to the text zones, from saved settings or from a picker. A pick is
 * dropped if it was cancelled or the game closed meanwhile; otherwise it is shown on the zone,
 * then written through `partie_`, and a refusal comes back as a message to display. Saved settings
 * go to the zones without being written again. The window, game and form are not owned and must
 * outlive this object.
 */
#include "apparence_zones.h"

#include "boite_message.h"
#include "conversion_couleur.h"
#include "formulaire_principal.h"
#include "jeu/conversion_texte.h"
#include "jeu/partie_en_cours.h"
#include "jeu/polices.h"
#include "zone_jeu.h"

namespace vorel {

apparence_zones::apparence_zones(QWidget* fenetre, partie_en_cours* partie, const formulaire_principal& formulaire,
                                 std::unique_ptr<selecteur_apparence> selecteur)
    : fenetre_(fenetre), partie_(partie), formulaire_(formulaire), selecteur_(std::move(selecteur)) {}

QColor apparence_zones::couleur_zone(zone_texte zone, genre_couleur genre) const {
    const zone_jeu* b = formulaire_.zone_de(zone);
    return genre == genre_couleur::fond ? b->couleur_fond() : b->couleur_texte();
}

void apparence_zones::appliquer_couleur(zone_texte zone, genre_couleur genre, const QColor& couleur) {
    zone_jeu* b = formulaire_.zone_de(zone);
    if (genre == genre_couleur::fond) b->appliquer_couleur_fond(couleur);
    else b->appliquer_couleur_texte(couleur);
}

void apparence_zones::choisir_couleur(zone_texte zone, genre_couleur genre) {
    const std::optional<QColor> choix =
        selecteur_->choisir_couleur(fenetre_, couleur_choisie_.value_or(couleur_zone(zone, genre)));
    // The game may be closed while the picker is open, so this is tested after it returns and
    // before anything is remembered, shown or written.
    if (!choix || partie_->fermee()) return;
    couleur_choisie_ = choix;
    appliquer_couleur(zone, genre, *choix);
    if (const std::optional<message> refus = partie_->ecrire_couleur(zone, genre, vers_colorref(*choix)))
        montrer_message(fenetre_, *refus);
}

void apparence_zones::choisir_police(zone_texte zone) {
    const QFont montree = police_montree(formulaire_.zone_de(zone)->police());
    const std::optional<QFont> choix = selecteur_->choisir_police(fenetre_, police_choisie_.value_or(montree));
    if (!choix || partie_->fermee()) return;
    // Remembered even if the test below returns early, so the next picker opens on this font.
    police_choisie_ = choix;
    // The size is rounded here and on the shown font below, so a difference that rounding removes
    // does not count as a change.
    const police_choisie police{depuis_qstring(choix->family()), arrondir_taille_police(choix->pointSizeF()),
                                choix->bold(), choix->italic()};
    // OK on the font already shown: nothing the user could see would change.
    if (vers_qstring(police.nom) == montree.family() &&
        police.taille == arrondir_taille_police(montree.pointSizeF()) && police.gras == montree.bold() &&
        police.italique == montree.italic())
        return;
    formulaire_.zone_de(zone)->appliquer_police(
        police_zone(vers_qstring(police.nom), police.taille, police.gras, police.italique));
    if (const std::optional<message> refus = partie_->ecrire_police(zone, police)) montrer_message(fenetre_, *refus);
}

void apparence_zones::appliquer_apparence(const apparence& reglages) {
    // From the designed font, as after a pick: the look is the same.
    const QFont dessinee = police_zone_dessinee();
    for (zone_texte zone : zones_texte) {
        // A colour that was not saved leaves the zone's present one alone. The font is set in
        // either case, each missing part except the size coming from the designed font; a missing,
        // zero or negative size is passed as 0.
        const reglages_zone& r = reglages[zone];
        if (r.fond) appliquer_couleur(zone, genre_couleur::fond, vers_qcolor(*r.fond));
        if (r.couleur_texte) appliquer_couleur(zone, genre_couleur::texte, vers_qcolor(*r.couleur_texte));
        formulaire_.zone_de(zone)->appliquer_police(
            police_zone(r.police.nom ? vers_qstring(*r.police.nom) : dessinee.family(),
                        r.police.taille && *r.police.taille > 0 ? *r.police.taille : 0,
                        r.police.gras.value_or(dessinee.bold()), r.police.italique.value_or(dessinee.italic())));
    }
}

}  // namespace vorel
