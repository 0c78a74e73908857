# Helpers of the scripts that play the real program on an X server of their
# own, sourced by them once $construction names the build folder. Each sets
# nothing until called.

# The X helpers (demarrer_x, fenetres, cliquer...) and the window's facts
# (titre_principal, titre_boite, the buttons' centres), from the build
# folder of $construction.
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/outils_x.sh"
. "$construction/genere/essais/faits_fenetre.sh"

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
  cliquer "$fenetre" "$point_ref_x" "$point_ref_y"
  xdotool type "le chat dort sur le mur"
  cliquer "$fenetre" "$bouton_initialiser" "$rangee_boutons"
  cliquer "$fenetre" "$point_propal_x" "$point_propal_y"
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
