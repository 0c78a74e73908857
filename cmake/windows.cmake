# The Windows build, cross-compiled here: what runs the target's programs
# (Wine), the program's resource (icon, version) and the folder that runs
# as it is (the program with its DLLs, plugins and French texts beside it).
find_program(WINE_PROGRAMME wine REQUIRED)
find_program(MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)

# Qt's DLLs from the Qt this build is configured with; MinGW's from Debian's cross compiler.
get_filename_component(VOREL_QT_PREFIXE "${Qt6_DIR}/../../.." ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE dll_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE dll_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE dll_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(dll ${dll_libstdcxx} ${dll_libgcc} ${dll_winpthread})
  if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
    message(FATAL_ERROR "MinGW's ${dll} not found")
  endif()
endforeach()
set(VOREL_DLL_MINGW ${dll_libstdcxx} ${dll_libgcc} ${dll_winpthread} CACHE INTERNAL "")
set(VOREL_DLL_QT ${VOREL_QT_PREFIXE}/bin/Qt6Core.dll ${VOREL_QT_PREFIXE}/bin/Qt6Gui.dll
    ${VOREL_QT_PREFIXE}/bin/Qt6Widgets.dll CACHE INTERNAL "")
set(VOREL_GREFFONS_QT platforms/qwindows.dll styles/qwindowsvistastyle.dll CACHE INTERNAL "")
set(VOREL_TRADUCTION_QT /usr/share/qt6/translations/qtbase_fr.qm CACHE INTERNAL "")

# Every program of the target runs under Wine, in a Wine folder of the
# build's own, with the DLLs' folders on its path: the template's step, the
# tests (ctest prefixes them with it).
set(dossiers_dll ${VOREL_QT_PREFIXE}/bin)
foreach(dll ${VOREL_DLL_MINGW})
  get_filename_component(dossier "${dll}" DIRECTORY)
  list(APPEND dossiers_dll ${dossier})
endforeach()
list(REMOVE_DUPLICATES dossiers_dll)
list(TRANSFORM dossiers_dll PREPEND "Z:")
list(TRANSFORM dossiers_dll REPLACE "/" "\\\\")
list(JOIN dossiers_dll ";" VOREL_WINEPATH)
set(VOREL_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_essai.sh.in ${CMAKE_BINARY_DIR}/wine_essai.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine_essai.sh)
# The tests beside it find Qt's plugins where Qt is, and its French
# translation where Debian puts it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qt.conf
     CONTENT "[Paths]\nPrefix = Z:${VOREL_QT_PREFIXE}\nTranslations = Z:/usr/share/qt6/translations\n")
