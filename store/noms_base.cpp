/*
 * Builds the field names of the appearance settings from an area and a kind of setting, and quotes
 * names for use in SQL text.
 */
#include "noms_base.h"

namespace vorel {

namespace {

// The areas are named in the field names after their control.
std::string nom_zone(zone_texte zone) {
    switch (zone) {
        case zone_texte::ref: return "ref";
        case zone_texte::soluce: return "soluce";
        case zone_texte::propal: return "propal";
        case zone_texte::lettres: return "lettres";
    }
    // Reached only by a value outside the enum; the field name then stops at its prefix, such as
    // "fond_".
    return {};
}

}  // namespace

std::string identifiant_sql(std::string_view nom) {
    std::string sql(1, '"');
    for (const char c : nom) {
        // A lone inner quote would end the identifier early: a"b becomes "a""b".
        if (c == '"') sql += '"';
        sql += c;
    }
    sql += '"';
    return sql;
}

std::string champ_couleur(zone_texte zone, genre_couleur genre) {
    return (genre == genre_couleur::fond ? "fond_" : "police_") + nom_zone(zone);
}

champs_police champs_police_zone(zone_texte zone) {
    const std::string z = nom_zone(zone);
    return {"font_name_" + z, "font_size_" + z, "font_bold_" + z, "font_italic_" + z};
}

}  // namespace vorel
