# The layers run one way: core <- post, store <- ui <- app. Each source
# includes only its own folder and the layers below it, and only ui/ and
# app/ include a widget or GUI header of Qt. Run by the test command:
# cmake -DSOURCES=<repository> -DQT_GUI=<QtGui headers> -DQT_WIDGETS=<QtWidgets headers> -P verifier_couches.cmake
cmake_minimum_required(VERSION 3.25)
set(permis_core core)
set(permis_post core post)
set(permis_store core store)
set(permis_ui core post store ui)
set(permis_app core post store ui app)

# The class headers of Qt's GUI and widget modules, by name: <QColor>, <QWidget>...
set(entetes_fenetre)
foreach(dossier ${QT_GUI} ${QT_WIDGETS})
  file(GLOB noms RELATIVE ${dossier} ${dossier}/Q*)
  list(APPEND entetes_fenetre ${noms})
endforeach()
list(REMOVE_DUPLICATES entetes_fenetre)
if(NOT entetes_fenetre)
  message(FATAL_ERROR "no Qt GUI or widget header found in ${QT_GUI} ${QT_WIDGETS}")
endif()

set(fautes)
foreach(couche core post store ui app)
  file(GLOB_RECURSE fichiers ${SOURCES}/${couche}/*.h ${SOURCES}/${couche}/*.cpp)
  foreach(fichier ${fichiers})
    file(STRINGS ${fichier} lignes REGEX "^[ \t]*#[ \t]*include")
    foreach(ligne ${lignes})
      if(ligne MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
        list(FIND permis_${couche} "${CMAKE_MATCH_1}" rang)
        if(rang LESS 0)
          list(APPEND fautes "${fichier}: ${ligne}")
        endif()
      elseif(NOT couche STREQUAL "ui" AND NOT couche STREQUAL "app" AND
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
