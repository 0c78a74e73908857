#!/usr/bin/env bash
# Runs a command on the current X server with a window manager (openbox),
# once the manager has taken the screen, and ends the manager after it.
. "$(dirname "$0")/../../scripts/outils_x.sh"
openbox >/dev/null 2>&1 &
gestionnaire=$!
attendre_gestionnaire || { kill "$gestionnaire"; exit 1; }
"$@"
code=$?
kill "$gestionnaire" 2>/dev/null
wait "$gestionnaire" 2>/dev/null
exit "$code"
