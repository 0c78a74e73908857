# Helpers of the scripts that run the program on an X server, sourced by
# them (bash). Each sets nothing until called. The window's own facts (its
# caption, its buttons) are in <build folder>/genere/essais/faits_fenetre.sh.

# Starts Xvfb on a display it picks, 1100 x 760 unless told; exports DISPLAY
# and QT_QPA_PLATFORM and sets $xvfb to its process. <log file> [WxH]
demarrer_x() {
  exec 3<> <(:)
  # No reset when the last program quits: a start right after would meet a
  # server still resetting, and fail to connect.
  Xvfb -displayfd 3 -screen 0 "${2:-1100x760}x24" -nolisten tcp -noreset 2>"$1" &
  xvfb=$!
  local numero
  read -r -t 10 numero <&3 || { cat "$1"; echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$numero" QT_QPA_PLATFORM=xcb
}

# The visible windows whose title matches, waited for up to 10 s unless told
# 1 try; given a process, no longer than it runs. <title> [tries] [process]
fenetres() {
  local titre="$1" essais="${2:-100}" processus="${3:-}" ids
  for _ in $(seq "$essais"); do
    ids="$(xdotool search --onlyvisible --name "$titre" 2>/dev/null || true)"
    [ -n "$ids" ] && { echo "$ids"; return; }
    if [ -n "$processus" ] && ! kill -0 "$processus" 2>/dev/null; then return 0; fi
    [ "$essais" -gt 1 ] && sleep 0.1
  done
  return 0
}

# The first visible window whose title matches, waited for as fenetres does;
# fails, saying so, when none shows. <title> [tries] [process]
premiere_fenetre() {
  local id
  id="$(fenetres "$@" | head -n 1)"
  [ -n "$id" ] || { echo "no window « $1 »" >&2; return 1; }
  echo "$id"
}

# Waits until a window manager has taken the screen, up to 5 s.
attendre_gestionnaire() {
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "no window manager took the screen"
  return 1
}

# A click at a point of the window's area below its menu bar. <window> <x> <y>
cliquer() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + 22 + $3)) click 1
}
