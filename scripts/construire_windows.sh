#!/usr/bin/env bash
# Builds vorel for Windows x64 on this Debian 12 machine, from Debian's own
# packages only: the MinGW-w64 cross compiler, and Qt and SQLite built from
# Debian's source packages of the versions the Linux build uses.
#   scripts/construire_windows.sh   Qt, SQLite and GoogleTest for Windows (cached), then
#                                   build-windows/: vorel.exe, its tests, and in
#                                   build-windows/livrables/ the portable zip and the installer
# Qt and SQLite for Windows are kept outside the clone, in
# $VOREL_CACHE_WINDOWS (default /var/cache/vorel-windows, or
# ~/.cache/vorel-windows when that cannot be written), one folder per
# version and build options: built once, reused by every later run.
# VOREL_WERROR=ON treats the compiler's warnings as errors (the test command does).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer_dependances.sh" windows
jobs="${VOREL_JOBS:-$(nproc)}"
chaine="$racine/cmake/mingw_w64_x86_64.cmake"

cache="${VOREL_CACHE_WINDOWS:-/var/cache/vorel-windows}"
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/vorel-windows"
  mkdir -p "$cache"
fi

# The very versions of the Linux build.
version_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
version_sqlite="$(dpkg-query -W -f='${Version}' libsqlite3-dev)"

# Only what the program uses: Core, Gui, Widgets, Test, the Windows platform
# plugin and the styles. The +dfsg source has no wintab (tablet events), and
# in 6.4.2 the Windows platform plugin does not build without OpenGL.
options_qt=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
)
options_sqlite=(-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=0)
empreinte="$( { cat "$chaine"; printf '%s\n' "${options_qt[@]}" "${options_sqlite[@]}"; } | sha256sum | cut -c1-12)"
pile="$cache/qt-${version_qt}-sqlite-${version_sqlite}-${empreinte}"

# Source packages through apt with a list of its own: the system's apt lists
# stay as they are.
sources_debian() {
  local apt="$cache/apt"
  mkdir -p "$apt/listes/partial" "$apt/cache/archives/partial" "$cache/sources"
  cat >"$apt/sources.list" <<'LISTE'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LISTE
  local options_apt=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                     -o Dir::State::Lists="$apt/listes" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  [ "$(id -u)" -ne 0 ] && options_apt[-1]="APT::Sandbox::User=$(id -un)"
  apt-get "${options_apt[@]}" update -q
  (cd "$cache/sources" && apt-get "${options_apt[@]}" source --download-only -q \
    "qt6-base=$version_qt" "sqlite3=$version_sqlite") || {
    echo "Les sources de qt6-base $version_qt ou de sqlite3 $version_sqlite, les versions installées ici," \
         "ne sont plus dans l'archive Debian : mettre le système à jour (apt-get upgrade), puis relancer." >&2
    return 1
  }
}

construire_pile() {
  echo "=== Qt ${version_qt} et SQLite ${version_sqlite} pour Windows, dans $pile"
  ls "$cache"/sources/qt6-base_"${version_qt#*:}".dsc >/dev/null 2>&1 \
    && ls "$cache"/sources/sqlite3_"${version_sqlite#*:}".dsc >/dev/null 2>&1 || sources_debian
  local travail="$pile.construction"
  rm -rf "$travail" && mkdir -p "$travail"
  (cd "$travail" && dpkg-source --no-check -x "$cache/sources/qt6-base_${version_qt#*:}.dsc" qtbase >/dev/null \
     && dpkg-source --no-check -x "$cache/sources/sqlite3_${version_sqlite#*:}.dsc" sqlite >/dev/null)

  # SQLite's amalgamation (needs tcl), as one static library.
  (cd "$travail/sqlite" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
  mkdir -p "$travail/installe/sqlite/include" "$travail/installe/sqlite/lib"
  x86_64-w64-mingw32-gcc-posix "${options_sqlite[@]}" -c "$travail/sqlite/sqlite3.c" -o "$travail/sqlite/sqlite3.o"
  x86_64-w64-mingw32-ar rcs "$travail/installe/sqlite/lib/libsqlite3.a" "$travail/sqlite/sqlite3.o"
  cp "$travail/sqlite/sqlite3.h" "$travail/installe/sqlite/include/"

  cmake -S "$travail/qtbase" -B "$travail/qt-construction" "${options_qt[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_INSTALL_PREFIX="$pile/qt"
  cmake --build "$travail/qt-construction" -j "$jobs"
  # Installed into its final place (Qt's files name it), then the whole is
  # marked done only once complete: an interrupted build is redone.
  rm -rf "$pile" && mkdir -p "$pile"
  cmake --install "$travail/qt-construction" >/dev/null
  mv "$travail/installe/sqlite" "$pile/sqlite"
  rm -rf "$travail"
  touch "$pile/fait"
}

# One build of the cache at a time: another run waits, then finds it made.
exec 9>"$cache/verrou"
flock 9
if [ ! -e "$pile/fait" ]; then
  debut=$SECONDS
  construire_pile
  echo "Qt et SQLite pour Windows construits en $((SECONDS - debut)) s"
else
  echo "Qt et SQLite pour Windows : $pile (déjà construits)"
fi

# GoogleTest for the tests, from Debian's own source of it (package googletest).
version_gtest="$(dpkg-query -W -f='${Version}' googletest)"
gtest="$pile/gtest-$version_gtest"
if [ ! -e "$gtest/fait" ]; then
  rm -rf "$gtest" "$gtest.construction"
  cmake -S /usr/src/googletest -B "$gtest.construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=ON >/dev/null
  cmake --build "$gtest.construction" -j "$jobs" >/dev/null
  cmake --install "$gtest.construction" >/dev/null
  rm -rf "$gtest.construction"
  touch "$gtest/fait"
fi
flock -u 9

construction="${VOREL_CONSTRUCTION_WINDOWS:-$racine/build-windows}"
"$pile/qt/bin/qt-cmake" -S "$racine" -B "$construction" -G Ninja \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=ON -DVOREL_WERROR="${VOREL_WERROR:-OFF}" \
  -DSQLite3_INCLUDE_DIR="$pile/sqlite/include" -DSQLite3_LIBRARY="$pile/sqlite/lib/libsqlite3.a" \
  -DGTest_DIR="$gtest/lib/cmake/GTest"
cmake --build "$construction" -j "$jobs"
