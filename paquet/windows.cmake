# What a Windows user takes, made from the program that app/ builds with its
# DLLs, plugins and French texts beside it. Included from paquet/.
set(sortie $<TARGET_FILE_DIR:vorel>)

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
  COMMAND ${CMAKE_COMMAND} -E copy ${VOREL_QT_CONF} ${portable}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}/translations
  COMMAND ${CMAKE_COMMAND} -E copy ${VOREL_TRADUCTION_QT} ${portable}/translations
  COMMAND ${CMAKE_COMMAND} -E copy ${VOREL_MODELE} ${portable}/vorel.mdb
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${portable}/LICENSE.txt
  ${copies_licences}
  COMMAND ${CMAKE_COMMAND} -E touch ${portable}.fait
  DEPENDS vorel vorel_mdb ${VOREL_MODELE} ${VOREL_QT_CONF}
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
  COMMAND ${MAKENSIS_PROGRAMME} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCE=${portable} -DICONE=${VOREL_ICONE_WINDOWS}
          -DSORTIE=${VOREL_INSTALLATEUR} "-DCOPYRIGHT=${VOREL_COPYRIGHT}" ${CMAKE_CURRENT_SOURCE_DIR}/vorel.nsi
  DEPENDS ${portable}.fait vorel ${VOREL_ICONE_WINDOWS} ${CMAKE_CURRENT_SOURCE_DIR}/vorel.nsi
  COMMENT "Making the installer ${VOREL_INSTALLATEUR}"
  VERBATIM)
add_custom_target(vorel_livrables ALL DEPENDS ${VOREL_ZIP} ${VOREL_INSTALLATEUR})
