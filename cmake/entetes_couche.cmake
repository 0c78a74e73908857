# vorel_entetes(<library> <layer>): the library's headers, included as
# "<layer>/x.h", reached through a folder of the build that holds a link to
# that layer's folder and nothing else. A library then sees the headers of
# the layers it links and no others: a source that includes a layer above
# its own does not compile.
function(vorel_entetes cible couche)
  set(racine ${PROJECT_BINARY_DIR}/entetes/${couche})
  set(lien ${racine}/${couche})
  set(dossier ${PROJECT_SOURCE_DIR}/${couche})
  if(IS_SYMLINK ${lien})
    file(READ_SYMLINK ${lien} vise)
  endif()
  if(NOT IS_SYMLINK ${lien} OR NOT vise STREQUAL dossier)
    file(REMOVE ${lien})
    file(MAKE_DIRECTORY ${racine})
    file(CREATE_LINK ${dossier} ${lien} SYMBOLIC)
  endif()
  target_include_directories(${cible} PUBLIC ${racine})
endfunction()
