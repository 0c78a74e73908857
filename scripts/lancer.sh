#!/usr/bin/env bash
# Builds the program and starts it; its arguments go to the program.
# The game file build/app/vorel.mdb is made once from the template and then
# kept: rebuilds and test runs leave the played game in it alone. The
# tests build in folders of their own, so switching rebuilds nothing here.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer_dependances.sh"
cmake -S "$racine" --preset programme
cmake --build "$racine/build" --target vorel -j "$(nproc)"
exec "$racine/build/app/vorel" "$@"
