#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/apparence.h"

// The names of the tables and fields of "vorel.mdb". The store's field names
// keep their English words ("font_size_ref"); the code above says nom, taille,
// gras, italique.
namespace vorel {

// The game file's name, wherever it is kept (emplacement_partie.h).
inline constexpr char nom_fichier_base[] = "vorel.mdb";
// Beside the game file, "vorel.mdb.lock", while a copy of the program has it open.
inline constexpr char suffixe_verrou[] = ".lock";

inline constexpr std::string_view table_donnees = "données";
inline constexpr std::string_view table_compteurs = "compteurs";
inline constexpr std::string_view table_couleurs = "couleurs";
inline constexpr std::array<std::string_view, 3> tables_base{table_donnees, table_compteurs,
                                                            table_couleurs};
// The accepted checks; a file of an earlier version has none, and plays on.
inline constexpr std::string_view table_journal = "journal";

// The fields of "données" and "compteurs".
inline constexpr std::string_view champ_ref = "base";
inline constexpr std::string_view champ_soluce = "result";
inline constexpr std::string_view champ_propal = "propal";
inline constexpr std::string_view champ_lettres = "lettres";
inline constexpr std::string_view champ_nb_lettres = "nb_lettres";

// The areas are named in the field names after their control.
inline std::string nom_zone(zone_texte zone) {
    switch (zone) {
        case zone_texte::ref: return "ref";
        case zone_texte::soluce: return "soluce";
        case zone_texte::propal: return "propal";
        case zone_texte::lettres: return "lettres";
    }
    return {};
}

// "fond_ref", "police_lettres", ...: the text colour's field says "police".
inline std::string champ_couleur(zone_texte zone, genre_couleur genre) {
    return (genre == genre_couleur::fond ? "fond_" : "police_") + nom_zone(zone);
}

// "font_name_ref", "font_size_ref", "font_bold_ref", "font_italic_ref", ...
struct champs_police {
    std::string nom, taille, gras, italique;
};
inline champs_police champs_police_zone(zone_texte zone) {
    const std::string z = nom_zone(zone);
    return {"font_name_" + z, "font_size_" + z, "font_bold_" + z, "font_italic_" + z};
}

// A table or field name as SQL text: in double quotes, any inner quote doubled.
inline std::string identifiant_sql(std::string_view nom) {
    std::string sql(1, '"');
    for (const char c : nom) {
        if (c == '"') sql += '"';
        sql += c;
    }
    sql += '"';
    return sql;
}

}  // namespace vorel
