/*
 * Lists the optional settings of an appearance under flat names, such as "fond_ref", to report
 * those without a value or to clear one by its name. The list refers to the appearance it was
 * built from and must not outlive it.
 */
#include "reglages_nommes.h"

#include <functional>

namespace vorel::essai {

namespace {

struct reglage_nomme {
    std::string champ;
    bool present;
    std::function<void()> vider;
};

template <typename T>
reglage_nomme nomme(std::string champ, std::optional<T>& valeur) {
    // `present` is fixed when the list is built; `vider` acts on the original through the
    // reference.
    return {std::move(champ), valeur.has_value(), [&valeur] { valeur.reset(); }};
}

std::vector<reglage_nomme> reglages(apparence& a) {
    // Indexed by the value of zone_texte, so the order must follow that enum.
    static const char* const noms[] = {"ref", "soluce", "propal", "lettres"};
    std::vector<reglage_nomme> tous;
    for (const zone_texte zone : zones_texte) {
        reglages_zone& r = a[zone];
        const std::string z = noms[static_cast<int>(zone)];
        tous.push_back(nomme("fond_" + z, r.fond));
        tous.push_back(nomme("police_" + z, r.couleur_texte));
        tous.push_back(nomme("font_name_" + z, r.police.nom));
        tous.push_back(nomme("font_size_" + z, r.police.taille));
        tous.push_back(nomme("font_bold_" + z, r.police.gras));
        tous.push_back(nomme("font_italic_" + z, r.police.italique));
    }
    return tous;
}

}  // namespace

std::vector<std::string> reglages_absents(const apparence& a) {
    // The list needs a modifiable appearance, hence the copy.
    apparence copie = a;
    std::vector<std::string> absents;
    for (const auto& r : reglages(copie)) {
        if (!r.present) absents.push_back(r.champ);
    }
    return absents;
}

// An unknown name changes nothing and raises no error.
void vider_reglage(apparence& a, const std::string& champ) {
    for (const auto& r : reglages(a)) {
        if (r.champ == champ) r.vider();
    }
}

}  // namespace vorel::essai
