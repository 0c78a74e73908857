# vorel.exe, included from app/: a windowed program (no console of its own)
# with its icon and version in a Windows resource, and, beside it in the
# build, what it needs to run as it is: the folder the zip and the
# installer take.
find_program(CONVERT_PROGRAMME convert REQUIRED)
set(icone_windows ${CMAKE_CURRENT_BINARY_DIR}/vorel.ico)
set(pngs_icone 16 24 32 48 64 256)
list(TRANSFORM pngs_icone PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/icones/${VOREL_ID_BUREAU}-")
list(TRANSFORM pngs_icone APPEND ".png")
add_custom_command(OUTPUT ${icone_windows}
  COMMAND ${CONVERT_PROGRAMME} ${pngs_icone} ${icone_windows}
  DEPENDS ${pngs_icone}
  COMMENT "Making the Windows icon vorel.ico"
  VERBATIM)
set(VOREL_ICONE_WINDOWS ${icone_windows} CACHE INTERNAL "The program's icon, for the installer")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VOREL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/vorel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vorel.rc @ONLY)
target_sources(vorel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vorel.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vorel.rc PROPERTIES OBJECT_DEPENDS ${icone_windows})
set_target_properties(vorel PROPERTIES WIN32_EXECUTABLE ON)

# Qt finds its plugins and its translation beside the program.
set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/qt.conf)
# Written only when it changes, so that a new configure remakes no deliverable.
file(CONFIGURE OUTPUT ${qt_conf} CONTENT "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
set(sortie $<TARGET_FILE_DIR:vorel>)
set(copies
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VOREL_DLL_QT} ${VOREL_DLL_MINGW} ${qt_conf} ${sortie}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sortie}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VOREL_TRADUCTION_QT} ${sortie}/translations)
foreach(greffon ${VOREL_GREFFONS_QT})
  get_filename_component(dossier ${greffon} DIRECTORY)
  list(APPEND copies
    COMMAND ${CMAKE_COMMAND} -E make_directory ${sortie}/${dossier}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VOREL_QT_PREFIXE}/plugins/${greffon} ${sortie}/${dossier})
endforeach()
add_custom_command(TARGET vorel POST_BUILD ${copies} VERBATIM)

# The portable folder, as the zip holds it: the program and exactly the
# DLLs, plugins and translation it needs, stripped, the template as its
# vorel.mdb (kept there, since that folder can be written), and the licences.
set(VOREL_PORTABLE ${CMAKE_BINARY_DIR}/livrables/vorel-${PROJECT_VERSION} CACHE INTERNAL "")
set(portable ${VOREL_PORTABLE})
set(fichiers_portable vorel.exe)
foreach(dll ${VOREL_DLL_QT} ${VOREL_DLL_MINGW})
  get_filename_component(nom ${dll} NAME)
  list(APPEND fichiers_portable ${nom})
endforeach()
list(APPEND fichiers_portable ${VOREL_GREFFONS_QT})
set(copies_portable)
set(entrees_portable)
foreach(fichier ${fichiers_portable})
  get_filename_component(dossier ${fichier} DIRECTORY)
  list(APPEND copies_portable
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}/${dossier}
    COMMAND ${MINGW_STRIP} --strip-unneeded -o ${portable}/${fichier} ${sortie}/${fichier})
  list(APPEND entrees_portable ${sortie}/${fichier})
endforeach()
# The licences of what ships beside the program: Qt (built from Debian's
# source of it), its French texts, MinGW's C++ runtime and threads, SQLite.
set(licences qt=libqt6core6 qt-traductions=qt6-translations-l10n gcc=gcc-mingw-w64-x86-64-posix-runtime
    mingw-w64=mingw-w64-x86-64-dev sqlite=libsqlite3-0)
set(copies_licences COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}/licences)
foreach(licence ${licences})
  string(REPLACE "=" ";" paire ${licence})
  list(GET paire 0 nom)
  list(GET paire 1 paquet_debian)
  set(source_licence /usr/share/doc/${paquet_debian}/copyright)
  if(NOT EXISTS ${source_licence})
    message(FATAL_ERROR "No licence of ${paquet_debian} at ${source_licence}")
  endif()
  list(APPEND copies_licences COMMAND ${CMAKE_COMMAND} -E copy ${source_licence} ${portable}/licences/${nom}.txt)
endforeach()
add_custom_command(OUTPUT ${portable}.fait
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable} ${portable}.fait
  ${copies_portable}
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_conf} ${portable}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}/translations
  COMMAND ${CMAKE_COMMAND} -E copy ${VOREL_TRADUCTION_QT} ${portable}/translations
  COMMAND ${CMAKE_COMMAND} -E copy ${modele} ${portable}/vorel.mdb
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${portable}/LICENSE.txt
  ${copies_licences}
  COMMAND ${CMAKE_COMMAND} -E touch ${portable}.fait
  DEPENDS vorel ${modele} ${qt_conf}
  COMMENT "Making the portable folder ${portable}"
  VERBATIM)
add_custom_target(vorel_portable ALL DEPENDS ${portable}.fait)

# What a Windows user takes: the portable folder as a zip, and the installer.
find_program(ZIP_PROGRAMME zip REQUIRED)
find_program(MAKENSIS_PROGRAMME makensis REQUIRED)
get_filename_component(dossier_livrables ${portable} DIRECTORY)
get_filename_component(nom_portable ${portable} NAME)
set(VOREL_ZIP ${dossier_livrables}/vorel-${PROJECT_VERSION}-windows-x64.zip CACHE INTERNAL "")
set(VOREL_INSTALLATEUR ${dossier_livrables}/vorel-${PROJECT_VERSION}-installation.exe CACHE INTERNAL "")
add_custom_command(OUTPUT ${VOREL_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VOREL_ZIP}
  COMMAND ${ZIP_PROGRAMME} -q -r -9 -X ${VOREL_ZIP} ${nom_portable}
  WORKING_DIRECTORY ${dossier_livrables}
  DEPENDS ${portable}.fait
  COMMENT "Making the portable zip ${VOREL_ZIP}"
  VERBATIM)
add_custom_command(OUTPUT ${VOREL_INSTALLATEUR}
  COMMAND ${MAKENSIS_PROGRAMME} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCE=${portable} -DICONE=${icone_windows}
          -DSORTIE=${VOREL_INSTALLATEUR} "-DCOPYRIGHT=${VOREL_COPYRIGHT}" ${CMAKE_CURRENT_SOURCE_DIR}/vorel.nsi
  DEPENDS ${portable}.fait ${icone_windows} ${CMAKE_CURRENT_SOURCE_DIR}/vorel.nsi
  COMMENT "Making the installer ${VOREL_INSTALLATEUR}"
  VERBATIM)
add_custom_target(vorel_livrables ALL DEPENDS ${VOREL_ZIP} ${VOREL_INSTALLATEUR})
