#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that are missing; installs
# nothing when all are there.
#   scripts/installer_dependances.sh        what building and running the program needs
#   scripts/installer_dependances.sh tests  that, and the tools of the tests, the
#                                           benchmarks, the fuzzing and the screenshot
#                                           (the Windows build's and Wine's tools too)
#   scripts/installer_dependances.sh windows what building for Windows and testing under Wine needs
# Further arguments name more packages to install.
set -euo pipefail

paquets=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libsqlite3-dev sqlite3
  fonts-liberation fonts-dejavu-core
  help2man locales
)
# The MinGW-w64 cross compiler, what Debian's Qt and SQLite sources need to
# build with it, Wine and its X server for the tests, NSIS and zip.
paquets_windows=(
  mingw-w64 g++-mingw-w64-x86-64-posix ninja-build tcl dpkg-dev googletest
  imagemagick wine wine64 xvfb xdotool xclip nsis zip
)
if [ "${1:-}" = windows ]; then
  shift
  paquets+=("${paquets_windows[@]}")
elif [ "${1:-}" = tests ]; then
  shift
  paquets+=("${paquets_windows[@]}")
  paquets+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xdotool x11-utils xclip imagemagick libx11-dev openbox
    desktop-file-utils appstream
    dpkg-dev lintian man-db file
    valgrind
  )
fi
paquets+=("$@")

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installation des paquets manquants : ${manquants[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${manquants[@]}"
fi
