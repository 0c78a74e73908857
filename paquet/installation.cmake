# The install under a prefix (~/.local for one user, or a system one): the
# program and its game file, a link in bin/, the desktop entry, the
# metainfo, the icons and the manual page.

# The manual page, section 6, from the program's own --help.
set(manuel ${CMAKE_BINARY_DIR}/manuel/vorel.6.gz)
add_custom_command(
  OUTPUT ${manuel}
  COMMAND ${CMAKE_COMMAND} -DPROGRAMME=$<TARGET_FILE:vorel> -DENTREE=${CMAKE_CURRENT_SOURCE_DIR}/${VOREL_ID_BUREAU}.desktop
          -DVERSION=${PROJECT_VERSION} -DDOSSIER=${CMAKE_BINARY_DIR}/manuel
          -P ${CMAKE_CURRENT_SOURCE_DIR}/faire_page_manuel.cmake
  DEPENDS vorel ${CMAKE_CURRENT_SOURCE_DIR}/faire_page_manuel.cmake ${VOREL_ID_BUREAU}.desktop
  COMMENT "Making the manual page vorel.6"
  VERBATIM)
add_custom_target(vorel_manuel ALL DEPENDS ${manuel})
set(VOREL_MANUEL ${manuel} CACHE INTERNAL "The manual page, for tests to read")

# Installed: the program and its game file in one folder (it looks for
# vorel.mdb in its own folder), a link in bin/, the desktop's files in share/.
include(GNUInstallDirs)
install(TARGETS vorel RUNTIME DESTINATION ${VOREL_DOSSIER_INSTALLATION})
file(RELATIVE_PATH vorel_vers_programme ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VOREL_DOSSIER_INSTALLATION}/vorel)
install(CODE "
  set(lien \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vorel\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"${vorel_vers_programme}\" \"\${lien}\" SYMBOLIC)
  message(STATUS \"Installing: \${lien}\")
  # Listed, so that the uninstall that reads install_manifest.txt removes it.
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${lien}\")
")
# A saved game is never replaced by a reinstall, and never listed in
# install_manifest.txt: an uninstall that removes what the manifest lists
# leaves the game.
install(CODE "
  set(partie \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VOREL_DOSSIER_INSTALLATION}/vorel.mdb\")
  if(EXISTS \"\${partie}\")
    message(STATUS \"Kept (a game may be saved in it): \${partie}\")
  else()
    get_filename_component(dossier \"\${partie}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${dossier}\")
    file(COPY_FILE \"${VOREL_MODELE}\" \"\${partie}\")
    message(STATUS \"Installing (not listed in the manifest, as it will hold the game): \${partie}\")
  endif()
")
# The menu starts the installed program by its full path, so that it is
# found even when the prefix's bin/ is not yet on the session's PATH.
install(CODE "
  set(entree_source \"${CMAKE_CURRENT_SOURCE_DIR}/${VOREL_ID_BUREAU}.desktop\")
  set(entree_ecrite \"${CMAKE_CURRENT_BINARY_DIR}/installee/${VOREL_ID_BUREAU}.desktop\")
  set(programme \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vorel\")
  set(dossier_entrees \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/installer_entree_bureau.cmake\")
")
# Its release is the project's version.
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${VOREL_ID_BUREAU}.metainfo.xml)
configure_file(${VOREL_ID_BUREAU}.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${manuel} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${icones}/${VOREL_ID_BUREAU}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille ${VOREL_TAILLES_ICONE})
  install(FILES ${icones}/${VOREL_ID_BUREAU}-${taille}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
          RENAME ${VOREL_ID_BUREAU}.png)
endforeach()
