# Cross-compiling for Windows x64 with Debian's MinGW-w64, its posix-threads
# variant (the one with std::thread and std::mutex). Used for Qt itself and,
# through Qt's qt-cmake, for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet_mingw}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${triplet_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
