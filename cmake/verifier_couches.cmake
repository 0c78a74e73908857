# The layers run one way: core <- post, store <- jeu <- ui <- app. Each
# source includes only its own folder and the layers below it; only jeu/,
# ui/ and app/ include a GUI header of Qt, and only ui/ and app/ a widget
# header. The store only stores: it returns causes and never reaches the
# catalogue, whose texts the layers above word them with. Run by the test command:
# cmake -DSOURCES=<repository> -DQT_GUI=<QtGui headers> -DQT_WIDGETS=<QtWidgets headers> -P verifier_couches.cmake
cmake_minimum_required(VERSION 3.25)
set(permis_core core)
set(permis_post core post)
set(permis_store core store)
set(permis_jeu core post store jeu)
# The windows are a view of the game: they reach the store only through it.
set(permis_ui core post jeu ui)
set(permis_app core post store jeu ui app)

# The class headers of Qt's GUI and widget modules, by name: <QColor>, <QWidget>...
function(entetes_classes variable)
  set(entetes)
  foreach(dossier ${ARGN})
    file(GLOB noms RELATIVE ${dossier} ${dossier}/Q*)
    list(APPEND entetes ${noms})
  endforeach()
  list(REMOVE_DUPLICATES entetes)
  if(NOT entetes)
    message(FATAL_ERROR "no Qt header found in ${ARGN}")
  endif()
  set(${variable} ${entetes} PARENT_SCOPE)
endfunction()
entetes_classes(entetes_gui ${QT_GUI})
entetes_classes(entetes_widgets ${QT_WIDGETS})
set(entetes_fenetre ${entetes_gui} ${entetes_widgets})
list(REMOVE_DUPLICATES entetes_fenetre)

set(fautes)
foreach(couche core post store jeu ui app)
  file(GLOB_RECURSE fichiers ${SOURCES}/${couche}/*.h ${SOURCES}/${couche}/*.cpp)
  foreach(fichier ${fichiers})
    file(STRINGS ${fichier} lignes REGEX "^[ \t]*#[ \t]*include")
    foreach(ligne ${lignes})
      if(ligne MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
        set(dossier_inclus "${CMAKE_MATCH_1}")
        list(FIND permis_${couche} "${dossier_inclus}" rang)
        if(rang LESS 0 OR (couche STREQUAL "store" AND ligne MATCHES "\"core/catalogue\\.h\""))
          list(APPEND fautes "${fichier}: ${ligne}")
        endif()
      elseif(couche STREQUAL "jeu" AND
             ligne MATCHES "#[ \t]*include[ \t]*<(QtWidgets/)?([^>]+)>")
        set(entete "${CMAKE_MATCH_2}")
        if(NOT "${CMAKE_MATCH_1}" STREQUAL "" OR entete IN_LIST entetes_widgets)
          list(APPEND fautes "${fichier}: ${ligne}")
        endif()
      elseif(NOT couche STREQUAL "ui" AND NOT couche STREQUAL "app" AND NOT couche STREQUAL "jeu" AND
             ligne MATCHES "#[ \t]*include[ \t]*<(Qt(Gui|Widgets)/)?([^>]+)>")
        set(entete "${CMAKE_MATCH_3}")
        if(NOT "${CMAKE_MATCH_1}" STREQUAL "" OR entete IN_LIST entetes_fenetre)
          list(APPEND fautes "${fichier}: ${ligne}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(fautes)
  list(JOIN fautes "\n  " liste)
  message(FATAL_ERROR "includes against the layers:\n  ${liste}")
endif()
