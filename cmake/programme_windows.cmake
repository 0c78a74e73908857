# vorel.exe, included from app/: a windowed program (no console of its own)
# with its icon and version in a Windows resource, and, beside it in the
# build, what it needs to run as it is. paquet/windows.cmake makes from it
# the folder the zip and the installer take.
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
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ligne_copyright REGEX "^Copyright " LIMIT_COUNT 1)
set(VOREL_COPYRIGHT "${ligne_copyright}" CACHE INTERNAL "The copyright line of LICENSE, for the resource and the installer")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/vorel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vorel.rc @ONLY)
target_sources(vorel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vorel.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vorel.rc PROPERTIES OBJECT_DEPENDS ${icone_windows})
set_target_properties(vorel PROPERTIES WIN32_EXECUTABLE ON)

# Qt finds its plugins and its translation beside the program.
set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/qt.conf)
set(VOREL_QT_CONF ${qt_conf} CACHE INTERNAL "Where Qt finds its plugins and translation, beside the program")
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
