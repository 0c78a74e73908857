# The layers run one way: core <- post, store <- jeu <- ui <- app. Each source
# includes only its own folder and the layers below it; only ui/ and app/
# include a widget header of Qt, and jeu/ a GUI one besides (the undo
# stack). The store only stores: it returns causes and never reaches the
# catalogue, whose texts the layers above word them with. Run by the test command:
# cmake -DSOURCES=<repository> -DQT_GUI=<QtGui headers> -DQT_WIDGETS=<QtWidgets headers> -P verifier_couches.cmake
cmake_minimum_required(VERSION 3.25)
set(permis_core core)
set(permis_post core post)
set(permis_store core store)
set(permis_jeu core post store jeu)
set(permis_ui core post store jeu ui)
set(permis_app core post store jeu ui app)

# The class headers of Qt's GUI and widget modules, by name: <QColor>, <QWidget>...
set(entetes_gui)
foreach(dossier ${QT_GUI})
  file(GLOB noms RELATIVE ${dossier} ${dossier}/Q*)
  list(APPEND entetes_gui ${noms})
endforeach()
set(entetes_widgets)
foreach(dossier ${QT_WIDGETS})
  file(GLOB noms RELATIVE ${dossier} ${dossier}/Q*)
  list(APPEND entetes_widgets ${noms})
endforeach()
if(NOT entetes_gui OR NOT entetes_widgets)
  message(FATAL_ERROR "no Qt GUI or widget header found in ${QT_GUI} ${QT_WIDGETS}")
endif()
# A name in both modules (none in Qt 6.4) counts as a widget header.
list(REMOVE_ITEM entetes_gui ${entetes_widgets})

set(fautes)
foreach(couche core post store jeu ui app)
  file(GLOB_RECURSE fichiers ${SOURCES}/${couche}/*.h ${SOURCES}/${couche}/*.cpp)
  foreach(fichier ${fichiers})
    file(STRINGS ${fichier} lignes REGEX "^[ \t]*#[ \t]*include")
    foreach(ligne ${lignes})
      if(ligne MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
        list(FIND permis_${couche} "${CMAKE_MATCH_1}" rang)
        if(rang LESS 0 OR (couche STREQUAL "store" AND ligne MATCHES "\"core/catalogue\\.h\""))
          list(APPEND fautes "${fichier}: ${ligne}")
        endif()
      elseif(NOT couche STREQUAL "ui" AND NOT couche STREQUAL "app" AND
             ligne MATCHES "#[ \t]*include[ \t]*<(Qt(Gui|Widgets)/)?([^>]+)>")
        set(module "${CMAKE_MATCH_2}")
        set(entete "${CMAKE_MATCH_3}")
        if(module STREQUAL "Widgets" OR entete IN_LIST entetes_widgets)
          list(APPEND fautes "${fichier}: ${ligne}")
        elseif(NOT couche STREQUAL "jeu" AND (module STREQUAL "Gui" OR entete IN_LIST entetes_gui))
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
