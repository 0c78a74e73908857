# The Debian package (cpack -G DEB), laid out as Debian lays out a game
# under /usr: the program in games/, the template read-only in
# share/games/vorel/ (the program makes each user's game from it), the
# desktop's files, the manual page and the package's documentation.
set(paquet COMPONENT paquet EXCLUDE_FROM_ALL)
set(VOREL_MAINTENEUR "Ravud <ravud@users.noreply.github.com>" CACHE STRING "Maintainer of the Debian package")
install(TARGETS vorel RUNTIME DESTINATION ${VOREL_PAQUET_PROGRAMMES} ${paquet})
install(FILES ${VOREL_MODELE} DESTINATION ${VOREL_PAQUET_DONNEES} ${paquet})
install(FILES ${VOREL_ID_BUREAU}.desktop DESTINATION share/applications ${paquet})
install(FILES ${metainfo} DESTINATION share/metainfo ${paquet})
install(FILES ${icones}/${VOREL_ID_BUREAU}.svg DESTINATION share/icons/hicolor/scalable/apps ${paquet})
foreach(taille ${VOREL_TAILLES_ICONE})
  install(FILES ${icones}/${VOREL_ID_BUREAU}-${taille}.png DESTINATION share/icons/hicolor/${taille}x${taille}/apps
          RENAME ${VOREL_ID_BUREAU}.png ${paquet})
endforeach()
install(FILES ${manuel} DESTINATION share/man/man6 ${paquet})

# copyright, machine-readable, around the text of LICENSE; the changelog of
# this native package, compressed as Debian wants it.
set(documentation ${CMAKE_BINARY_DIR}/paquet)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE lignes_licence)
list(FILTER lignes_licence EXCLUDE REGEX "^(MIT License|Copyright .*)$")
set(texte_licence "")
set(debut TRUE)
foreach(ligne IN LISTS lignes_licence)
  if(debut AND ligne STREQUAL "")
    continue()
  endif()
  set(debut FALSE)
  if(ligne STREQUAL "")
    string(APPEND texte_licence " .\n")
  else()
    string(APPEND texte_licence " ${ligne}\n")
  endif()
endforeach()
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ligne_auteurs REGEX "^Copyright ")
string(REGEX REPLACE "^Copyright \\(c\\) " "" auteurs "${ligne_auteurs}")
file(WRITE ${documentation}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: vorel
Source: https://github.com/vorel/vorel

Files: *
Copyright: ${auteurs}
License: Expat
${texte_licence}")
string(TIMESTAMP date_paquet "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${documentation}/changelog
"vorel (${PROJECT_VERSION}) unstable; urgency=medium

  * Version ${PROJECT_VERSION}.

 -- ${VOREL_MAINTENEUR}  ${date_paquet}
")
add_custom_command(
  OUTPUT ${documentation}/changelog.gz
  COMMAND gzip -9nkf ${documentation}/changelog
  DEPENDS ${documentation}/changelog
  VERBATIM)
add_custom_target(vorel_journal_paquet ALL DEPENDS ${documentation}/changelog.gz)
install(FILES ${documentation}/copyright ${documentation}/changelog.gz DESTINATION share/doc/vorel ${paquet})
