#!/bin/sh
# Runs a command on the current X server with a window manager (openbox),
# once the manager has taken the screen, and ends the manager after it.
openbox >/dev/null 2>&1 &
gestionnaire=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1))
  [ "$i" -gt 100 ] && { echo "openbox did not start"; kill "$gestionnaire"; exit 1; }
  sleep 0.05
done
"$@"
code=$?
kill "$gestionnaire" 2>/dev/null
wait "$gestionnaire" 2>/dev/null
exit "$code"
