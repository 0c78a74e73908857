#pragma once

#include <array>
#include <string>
#include <string_view>

#include "apparence.h"

namespace vorel {

inline constexpr std::string_view table_donnees = "données";
inline constexpr std::string_view table_compteurs = "compteurs";
inline constexpr std::string_view table_couleurs = "couleurs";
inline constexpr std::array<std::string_view, 3> tables_base{table_donnees, table_compteurs,
                                                            table_couleurs};

// The fields of "données" and "compteurs".
inline constexpr std::string_view champ_base = "base";
inline constexpr std::string_view champ_result = "result";
inline constexpr std::string_view champ_propal = "propal";
inline constexpr std::string_view champ_lettres = "lettres";
inline constexpr std::string_view champ_nb_lettres = "nb_lettres";

// A table or field name as SQL text: in double quotes, any inner quote doubled.
std::string identifiant_sql(std::string_view nom);

// "fond_ref", "police_lettres", ...
std::string champ_couleur(zone_texte zone, genre_couleur genre);

// "font_name_ref", "font_size_ref", "font_bold_ref", "font_italic_ref", ...
struct champs_police {
    std::string nom, taille, gras, italique;
};
champs_police champs_police_zone(zone_texte zone);

}  // namespace vorel
