# Helpers of the scripts that play the real program on an X server of their
# own, sourced by them. Each sets nothing until called.

# Starts Xvfb on a display it picks; exports DISPLAY and QT_QPA_PLATFORM and
# sets $xvfb to its process. <log file>
demarrer_x() {
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1100x760x24 -nolisten tcp 2>"$1" &
  xvfb=$!
  local numero
  read -r -t 10 numero <&3 || { cat "$1"; echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$numero" QT_QPA_PLATFORM=xcb
}

# The visible windows whose title matches, waited for up to 10 s unless told 1 try. <title> [tries]
fenetres() {
  local titre="$1" essais="${2:-100}" ids
  for _ in $(seq "$essais"); do
    ids="$(xdotool search --onlyvisible --name "$titre" 2>/dev/null || true)"
    [ -n "$ids" ] && { echo "$ids"; return; }
    [ "$essais" -gt 1 ] && sleep 0.1
  done
  return 0
}

# A click at a point of the window's area below its menu bar. <window> <x> <y>
cliquer() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + 22 + $3)) click 1
}

titre_principal='^DUVO - Vorel : Jeux de mots - Version '
titre_boite='^vorel$'

# The buttons' centres, from their places in the window (twips / 15, plus half a button).
bouton_initialiser=$((480 / 15 + 52))
bouton_enregistrer=$((2760 / 15 + 52))
bouton_generer=$((11280 / 15 + 56))
bouton_quitter=$((13440 / 15 + 52))
rangee_boutons=628
