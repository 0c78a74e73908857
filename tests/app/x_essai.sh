# Helpers of the scripts that play the real program on an X server of their
# own, sourced by them. Each sets nothing until called.

# Starts Xvfb on a display it picks; exports DISPLAY and QT_QPA_PLATFORM and
# sets $xvfb to its process. <log file>
demarrer_x() {
  exec 3<> <(:)
  # No reset when the last program quits: a start right after would meet a
  # server still resetting, and fail to connect.
  Xvfb -displayfd 3 -screen 0 1100x760x24 -nolisten tcp -noreset 2>"$1" &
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
bouton_copier=$((6120 / 15 + 56))

# Makes the folder <folder> (with the files named after it) one that the
# program's user cannot write, and <home> one that it can. Root writes
# anywhere: the program then runs as another user, or else on a folder made
# immutable. Sets `lanceur` (the command that runs as that user) and
# `protege` (what deproteger undoes); exits 77 when nothing can protect it.
proteger() {
  local dossier="$1" maison="$2"
  shift 2
  lanceur=()
  protege=""
  proteges=("$dossier" "$@")
  if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "${proteges[@]}"
    protege=chmod
  elif id nobody >/dev/null 2>&1 && runuser -u nobody -- true 2>/dev/null; then
    lanceur=(runuser -u nobody --)
    chown nobody "$maison"
  elif chattr +i "${proteges[@]}" 2>/dev/null; then
    protege=chattr
  else
    echo "neither another user nor chattr +i to protect $dossier"; exit 77
  fi
}

deproteger() {
  case "${protege:-}" in
    chmod) chmod u+w "${proteges[@]}" ;;
    chattr) chattr -i "${proteges[@]}" ;;
  esac
  protege=""
}

# The EXIT trap of a test that plays the program: ends the program and the X
# server, lifts the protection if any, removes $travail. (Under set -e, a
# failed kill of a program already gone must not stop the trap halfway: the
# X server would keep the test's output open and ctest would wait for it.)
finir_essai() {
  if [ -n "${programme:-}" ]; then kill "$programme" 2>/dev/null || true; fi
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  deproteger
  rm -rf "$travail"
}

# A game played with the program that the command <command...> starts, on
# the X server of demarrer_x, as the user plays it: a reference, a check that
# goes into the journal, "Enregistrer", then "Quitter", which ends it without
# a question. Saved: "LE CHAT DORT SUR LE MUR", found "L* CHAT D*R* **R LE *U*",
# 7 letters left. <log file> <command...>
jouer_et_enregistrer() {
  local erreurs_programme="$1"
  shift
  "$@" 2>"$erreurs_programme" &
  programme=$!
  # With `avis_au_lancement` set, the start first says where the game is
  # kept, in a box that OK (Enter) closes.
  if [ -n "${avis_au_lancement:-}" ]; then
    local avis
    avis="$(fenetres "$titre_boite" | head -n 1)"
    [ -n "$avis" ] || { cat "$erreurs_programme"; echo "$* says nothing of where the game is kept"; return 1; }
    [ -z "$(fenetres "$titre_principal" 1)" ] || { echo "the window showed before the box"; return 1; }
    xdotool windowfocus --sync "$avis" key Return
  fi
  local fenetre
  fenetre="$(fenetres "$titre_principal" | head -n 1)"
  [ -n "$fenetre" ] || { cat "$erreurs_programme"; echo "$* shows no window"; return 1; }
  cliquer "$fenetre" 100 100                    # the reference box
  xdotool type "le chat dort sur le mur"
  cliquer "$fenetre" "$bouton_initialiser" "$rangee_boutons"
  cliquer "$fenetre" $((10440 / 15 + 100)) 150  # the proposal box
  xdotool type "la chat dure par le bus"
  cliquer "$fenetre" "$bouton_generer" "$rangee_boutons"
  cliquer "$fenetre" "$bouton_enregistrer" "$rangee_boutons"
  sleep 0.5
  [ -z "$(fenetres "$titre_boite" 1)" ] || { echo "a box opened while playing"; return 1; }
  cliquer "$fenetre" "$bouton_quitter" "$rangee_boutons"
  for _ in $(seq 100); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
  wait "$programme" || { cat "$erreurs_programme"; echo "the program did not end well"; return 1; }
  programme=""
}

# The installed program <program>, in a tree its user cannot write, run with
# the home <home> through the command in the array `lanceur` (may be empty),
# on the X server of demarrer_x. A game is played and saved: no box opens
# (but the first start's, with `avis_au_lancement`), and it lands in the
# user's data folder; a second start shows it again
# (its found text comes back through "Copier"). The game file is left in
# $donnees_partie. Needs sqlite3. <program> <home> <log file>
jouer_dans_donnees() {
  local programme_installe="$1" maison="$2" erreurs_programme="$3"
  donnees_partie="$maison/.local/share/vorel/vorel.mdb"
  local lancer=("${lanceur[@]}" env HOME="$maison" XDG_DATA_HOME= DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
                "$programme_installe")
  jouer_et_enregistrer "$erreurs_programme" "${lancer[@]}"
  avis_au_lancement=""
  local joue
  joue="$(sqlite3 -bail "$donnees_partie" 'SELECT base, result FROM "données"')"
  [ "$joue" = 'LE CHAT DORT SUR LE MUR|L* CHAT D*R* **R LE *U*' ] \
    || { echo "the data folder holds another game: $joue"; return 1; }

  "${lancer[@]}" 2>>"$erreurs_programme" &
  programme=$!
  local fenetre
  fenetre="$(fenetres "$titre_principal" | head -n 1)"
  [ -n "$fenetre" ] || { cat "$erreurs_programme"; echo "the second start shows no window"; return 1; }
  cliquer "$fenetre" "$bouton_copier" "$rangee_boutons"
  local colle=""
  for _ in $(seq 50); do
    colle="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [ -n "$colle" ] && break
    sleep 0.1
  done
  grep -qF 'L* CHAT D*R*' <<<"$colle" || { echo "the second start does not show the saved game: $colle"; return 1; }
  kill "$programme"
  wait "$programme" 2>/dev/null || true
  programme=""
}
