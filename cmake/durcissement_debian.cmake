# Debian's hardening flags, as dpkg-buildflags gives them to every package
# built for Debian (stack protector, fortified C library calls, read-only
# relocations bound at start), for every target of the project. The
# optimisation and debug flags stay the build type's.
find_program(VOREL_DPKG_BUILDFLAGS dpkg-buildflags)
option(VOREL_DURCISSEMENT "Build with Debian's hardening flags (dpkg-buildflags)" ON)
# Linux's flags only: a Windows build made on Debian finds dpkg-buildflags too.
# Whether they apply, for the package's test.
set(VOREL_DURCI OFF)
if(NOT VOREL_DURCISSEMENT OR NOT VOREL_DPKG_BUILDFLAGS OR VOREL_SANITIZERS OR VOREL_FUZZ OR WIN32)
  return()
endif()
set(VOREL_DURCI ON)

function(drapeaux_debian genre variable)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${VOREL_DPKG_BUILDFLAGS} --get ${genre}
                  OUTPUT_VARIABLE drapeaux OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(drapeaux UNIX_COMMAND "${drapeaux}")
  list(FILTER drapeaux EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*)$")
  set(${variable} ${drapeaux} PARENT_SCOPE)
endfunction()

drapeaux_debian(CPPFLAGS preprocesseur)
drapeaux_debian(CXXFLAGS compilation)
drapeaux_debian(LDFLAGS edition_liens)
foreach(drapeau IN LISTS preprocesseur)
  # The C library's fortified calls need the optimiser: a Debug build goes without.
  if(drapeau MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${drapeau}>")
  else()
    add_compile_options(${drapeau})
  endif()
endforeach()
add_compile_options(${compilation})
add_link_options(${edition_liens})
