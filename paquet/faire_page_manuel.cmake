# cmake -DPROGRAMME=<built vorel> -DENTREE=<desktop entry> -DVERSION=<x.y.z> -DDOSSIER=<folder>
#       -P faire_page_manuel.cmake
# makes <folder>/vorel.6.gz.
# The French manual page, section 6, made by help2man from the program's own
# --help and --version, with French headings: help2man translates them under
# a French locale, built here from Debian's locale sources when the system
# has none. Its one-line summary is the desktop entry's.
file(STRINGS "${ENTREE}" commentaire REGEX "^Comment=")
string(REGEX REPLACE "^Comment=" "" resume "${commentaire}")

set(locales "${DOSSIER}/locales")
if(NOT EXISTS "${locales}/fr_FR.UTF-8/LC_CTYPE")
  file(MAKE_DIRECTORY "${locales}")
  execute_process(COMMAND localedef -i fr_FR -f UTF-8 "${locales}/fr_FR.UTF-8"
                  RESULT_VARIABLE code ERROR_VARIABLE erreur)
  if(NOT EXISTS "${locales}/fr_FR.UTF-8/LC_CTYPE")
    message(FATAL_ERROR "localedef cannot make fr_FR.UTF-8 (package locales): ${erreur}")
  endif()
endif()

# Run by its bare name, so that the synopsis says "vorel" and not the build's path.
file(MAKE_DIRECTORY "${DOSSIER}/bin")
file(CREATE_LINK "${PROGRAMME}" "${DOSSIER}/bin/vorel" SYMBOLIC)
set(ENV{PATH} "${DOSSIER}/bin:$ENV{PATH}")
set(ENV{LOCPATH} "${locales}")
# The help needs no display, whatever the session has; a sanitized build
# keeps its leak report for the tests.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(
  COMMAND help2man --locale=fr_FR.UTF-8 --section=6 --no-info --name=${resume}
          --version-string=${VERSION} --output=${DOSSIER}/vorel.6 vorel
  RESULT_VARIABLE code ERROR_VARIABLE erreur)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${erreur}")
endif()
file(READ "${DOSSIER}/vorel.6" page)
foreach(titre NOM SYNOPSIS DESCRIPTION OPTIONS)
  if(NOT page MATCHES "\n\\.SH ${titre}\n")
    message(FATAL_ERROR "the manual page has no section ${titre}:\n${page}")
  endif()
endforeach()
# Compressed as Debian wants it: best ratio, no name or time stamp inside.
execute_process(COMMAND gzip -9nf "${DOSSIER}/vorel.6" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "gzip failed")
endif()
