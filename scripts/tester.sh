#!/usr/bin/env bash
# Builds everything and runs the tests.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/installer_dependances.sh"
jobs="$(nproc)"

cmake -S "$racine" -B "$racine/build" -DBUILD_TESTING=ON
cmake --build "$racine/build" -j "$jobs"
ctest --test-dir "$racine/build" --output-on-failure -j "$jobs"
