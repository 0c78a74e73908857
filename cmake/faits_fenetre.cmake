# What the tests, the benchmarks and the scripts know of the main window,
# made from the program's own sources: its version from the project's, its
# caption from the catalogue's, so that none of them types either again.
# C++ includes "essais/faits_fenetre.h" (target vorel_faits_fenetre); a
# script sources <build folder>/genere/essais/faits_fenetre.sh.

file(STRINGS ${PROJECT_SOURCE_DIR}/core/catalogue.h lignes_titre ENCODING UTF-8
     REGEX "^inline constexpr char32_t titre\\[\\] = U\".*%1\"")
list(LENGTH lignes_titre nombre_titres)
if(NOT nombre_titres EQUAL 1)
  message(FATAL_ERROR "core/catalogue.h: expected one caption with %1, found ${nombre_titres}")
endif()
string(REGEX MATCH "U\"([^\"]*)\"" _ "${lignes_titre}")
set(VOREL_TITRE_MODELE "${CMAKE_MATCH_1}")
# xdotool reads the caption as an extended regular expression: only the
# version's dots need escaping, which this check keeps true.
if(VOREL_TITRE_MODELE MATCHES "[][.*+?()|^$\\{}\"']")
  message(FATAL_ERROR "core/catalogue.h: the caption \"${VOREL_TITRE_MODELE}\" needs escaping in the tests")
endif()
string(REPLACE "%1" "${PROJECT_VERSION}" VOREL_TITRE_PRINCIPAL "${VOREL_TITRE_MODELE}")
string(REPLACE "." "\\." version_motif "${PROJECT_VERSION}")
string(REPLACE "%1" "${version_motif}" VOREL_TITRE_MOTIF "${VOREL_TITRE_MODELE}")
string(REPLACE "\\" "\\\\" VOREL_TITRE_MOTIF_CPP "${VOREL_TITRE_MOTIF}")

# The version box's text, as the catalogue writes it (C++ escapes kept).
file(STRINGS ${PROJECT_SOURCE_DIR}/core/catalogue.h lignes_version ENCODING UTF-8
     REGEX "^inline constexpr char32_t texte_version\\[\\] = U\".*%1\"")
string(REGEX MATCH "U\"([^\"]*)\"" _ "${lignes_version}")
set(texte_version "${CMAKE_MATCH_1}")
string(REPLACE "%1" "${PROJECT_VERSION}" VOREL_TEXTE_VERSION "${texte_version}")

# The centres of the main window's buttons, in its central area (below the
# menu bar): their places in ui/fenetre_principale.cpp (twips / 15) plus
# half a button, 105 pixels wide (113 for Copier and Générer), 25 high.
math(EXPR VOREL_BOUTON_INITIALISER "480 / 15 + 52")
math(EXPR VOREL_BOUTON_ENREGISTRER "2760 / 15 + 52")
math(EXPR VOREL_BOUTON_COPIER "6120 / 15 + 56")
math(EXPR VOREL_BOUTON_GENERER "11280 / 15 + 56")
math(EXPR VOREL_BOUTON_QUITTER "13440 / 15 + 52")
math(EXPR VOREL_RANGEE_BOUTONS "9240 / 15 + 12")
# A point inside the reference area and one inside the proposal area.
set(VOREL_POINT_REF_X 100)
set(VOREL_POINT_REF_Y 100)
math(EXPR VOREL_POINT_PROPAL_X "10440 / 15 + 64")
set(VOREL_POINT_PROPAL_Y 110)

configure_file(${PROJECT_SOURCE_DIR}/tests/outils/faits_fenetre.h.in
               ${PROJECT_BINARY_DIR}/genere/essais/faits_fenetre.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/tests/outils/faits_fenetre.sh.in
               ${PROJECT_BINARY_DIR}/genere/essais/faits_fenetre.sh @ONLY)
add_library(vorel_faits_fenetre INTERFACE)
target_include_directories(vorel_faits_fenetre INTERFACE ${PROJECT_BINARY_DIR}/genere)
# A new caption in the catalogue remakes them.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/core/catalogue.h)
