# Installs the build into a temporary prefix and checks what the user gets:
# the program and a pristine vorel.mdb beside it, the bin/ link, the desktop
# entry, the metainfo, the manual page and the icons, each valid; then that a second install
# over a saved game leaves the game as it was.
# cmake -DCONSTRUCTION=<build folder> -DPREFIXE=<empty folder> -DDOSSIER=<lib/vorel>
#       -DJOURNAL_MODELE=<journal table maker> -P verifier_installation.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../app/outils_base.cmake)
lire_cache(${CONSTRUCTION} VOREL_ID_BUREAU CMAKE_PROJECT_VERSION SQLITE3_PROGRAMME vorel_SOURCE_DIR)
set(id ${VOREL_ID_BUREAU})

function(installer)
  # As the README installs: stripped.
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${PREFIXE} --strip
                  RESULT_VARIABLE resultat OUTPUT_QUIET)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "install failed: ${resultat}")
  endif()
endfunction()

function(valider)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${ARGN} refuses the file:\n${sortie}")
  endif()
endfunction()

# Width and height of a PNG file, from its header.
function(taille_png fichier variable)
  file(READ ${fichier} entete LIMIT 24 HEX)
  string(SUBSTRING "${entete}" 32 8 largeur)
  string(SUBSTRING "${entete}" 40 8 hauteur)
  math(EXPR largeur "0x${largeur}")
  math(EXPR hauteur "0x${hauteur}")
  set(${variable} "${largeur}x${hauteur}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PREFIXE})
installer()
set(icones share/icons/hicolor/scalable/apps/${id}.svg)
foreach(taille 16 22 24 32 48 64 128 256)
  list(APPEND icones share/icons/hicolor/${taille}x${taille}/apps/${id}.png)
endforeach()
foreach(fichier ${DOSSIER}/vorel ${DOSSIER}/vorel.mdb bin/vorel share/applications/${id}.desktop
                share/metainfo/${id}.metainfo.xml share/man/man6/vorel.6.gz ${icones})
  if(NOT EXISTS ${PREFIXE}/${fichier})
    message(FATAL_ERROR "missing after install: ${fichier}")
  endif()
endforeach()
file(REAL_PATH ${PREFIXE}/bin/vorel lien)
file(REAL_PATH ${PREFIXE}/${DOSSIER}/vorel programme)
if(NOT lien STREQUAL programme)
  message(FATAL_ERROR "bin/vorel leads to ${lien}, not ${programme}")
endif()

# No debug information in the user's program.
execute_process(COMMAND readelf -S ${PREFIXE}/${DOSSIER}/vorel OUTPUT_VARIABLE sections RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0 OR sections MATCHES "\\.debug_")
  message(FATAL_ERROR "the installed program keeps its debug information")
endif()

# The installed program answers with the project's version.
execute_process(COMMAND ${PREFIXE}/bin/vorel --version OUTPUT_VARIABLE version RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0 OR NOT version STREQUAL "vorel ${CMAKE_PROJECT_VERSION}\n")
  message(FATAL_ERROR "bin/vorel --version gives ${resultat}, \"${version}\"")
endif()

foreach(fichier ${icones})
  if(fichier MATCHES "/([0-9]+x[0-9]+)/")
    taille_png(${PREFIXE}/${fichier} taille)
    if(NOT taille STREQUAL CMAKE_MATCH_1)
      message(FATAL_ERROR "${fichier} is ${taille}")
    endif()
  endif()
endforeach()

# The desktop entry starts the installed program and shows its icon.
set(entree ${PREFIXE}/share/applications/${id}.desktop)
valider(desktop-file-validate ${entree})
file(STRINGS ${entree} lignes)
foreach(ligne "[Desktop Entry]" "Type=Application" "Exec=\"${PREFIXE}/bin/vorel\"" "Icon=${id}")
  list(FIND lignes "${ligne}" trouve)
  if(trouve LESS 0)
    message(FATAL_ERROR "desktop entry lacks ${ligne}")
  endif()
endforeach()

# The metainfo names the entry and the release being installed.
set(metainfo ${PREFIXE}/share/metainfo/${id}.metainfo.xml)
valider(appstreamcli validate --no-net ${metainfo})
file(READ ${metainfo} texte)
foreach(attendu "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
                "<release version=\"${CMAKE_PROJECT_VERSION}\"" "<screenshot type=\"default\">")
  string(FIND "${texte}" "${attendu}" position)
  if(position LESS 0)
    message(FATAL_ERROR "metainfo lacks ${attendu}")
  endif()
endforeach()

# The installed game file is the template, as made from the SQL text and the
# journal's definition.
set(travail ${PREFIXE}-travail)
file(REMOVE_RECURSE ${travail})
file(MAKE_DIRECTORY ${travail})
contenu_base_neuve(${vorel_SOURCE_DIR}/store/vorel.sql ${JOURNAL_MODELE} ${travail} neuve)
contenu_base(${PREFIXE}/${DOSSIER}/vorel.mdb installee)
exiger_meme_contenu("${neuve}" "${installee}" "the installed vorel.mdb")

# A reinstall keeps the game saved in the installed file.
jouer_partie(${PREFIXE}/${DOSSIER}/vorel.mdb)
contenu_base(${PREFIXE}/${DOSSIER}/vorel.mdb jouee)
installer()
contenu_base(${PREFIXE}/${DOSSIER}/vorel.mdb apres)
exiger_meme_contenu("${jouee}" "${apres}" "the saved game after a second install")

file(REMOVE_RECURSE ${PREFIXE} ${travail})
