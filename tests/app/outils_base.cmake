# Helpers of the script tests: the build's settings, the content of a game
# file, a game file made afresh from the SQL text, a played game.

# Sets each named entry of <build>/CMakeCache.txt in the caller's scope.
function(lire_cache construction)
  file(STRINGS ${construction}/CMakeCache.txt lignes)
  foreach(nom ${ARGN})
    foreach(ligne IN LISTS lignes)
      if(ligne MATCHES "^${nom}:[A-Z]+=(.*)$")
        set(${nom} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
endfunction()

# The whole content of a game file, as SQL text, in `variable`.
function(contenu_base fichier variable)
  execute_process(COMMAND ${SQLITE3_PROGRAMME} -bail ${fichier} .dump
                  RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreur)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "cannot read ${fichier}: ${erreur}")
  endif()
  set(${variable} "${sortie}" PARENT_SCOPE)
endfunction()

# The content of a game file made afresh as the build makes the template:
# the repository's SQL text, then the journal's table by `journal_modele`.
function(contenu_base_neuve sql journal_modele dossier_travail variable)
  file(REMOVE ${dossier_travail}/neuve.mdb)
  execute_process(COMMAND ${SQLITE3_PROGRAMME} -bail ${dossier_travail}/neuve.mdb ".read '${sql}'"
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${journal_modele} ${dossier_travail}/neuve.mdb COMMAND_ERROR_IS_FATAL ANY)
  contenu_base(${dossier_travail}/neuve.mdb contenu)
  set(${variable} "${contenu}" PARENT_SCOPE)
endfunction()

# What "Enregistrer" writes after a game was played: the hidden reference
# among it.
function(jouer_partie fichier)
  execute_process(COMMAND ${SQLITE3_PROGRAMME} -bail ${fichier}
    "UPDATE \"données\" SET \"base\" = 'LE CHAT DORT SUR LE MUR.', \"result\" = 'L* C*A* D*R* **R L* *U*.', \"propal\" = 'LA CHAT DURE PAR LE BUS.', \"lettres\" = 'EE HH MM OO RR SS TTT U ';
     UPDATE \"compteurs\" SET \"nb_lettres\" = 13;"
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "cannot write a game into ${fichier}")
  endif()
endfunction()

function(exiger_meme_contenu attendu obtenu quoi)
  if(NOT attendu STREQUAL obtenu)
    message(FATAL_ERROR "${quoi} differs.\nExpected:\n${attendu}\nFound:\n${obtenu}")
  endif()
endfunction()
