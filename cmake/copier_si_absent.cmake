# cmake -DMODELE=<template> -DPARTIE=<game file> -P copier_si_absent.cmake
# Makes the game file from the template when it is missing; an existing one
# may hold a played game and is left as it is.
if(NOT EXISTS "${PARTIE}")
  get_filename_component(dossier "${PARTIE}" DIRECTORY)
  file(MAKE_DIRECTORY "${dossier}")
  # Renamed once whole, so that an interrupted copy never looks like a game file.
  file(COPY_FILE "${MODELE}" "${PARTIE}.tmp")
  file(RENAME "${PARTIE}.tmp" "${PARTIE}")
  message(STATUS "vorel.mdb made from the template: ${PARTIE}")
endif()
