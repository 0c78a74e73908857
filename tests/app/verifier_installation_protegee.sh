#!/usr/bin/env bash
# An install that its user cannot write (as in a system folder): the program
# starts and plays; each "Enregistrer" shows the error box, titled "vorel",
# with the error icon and a text that names the game file's place; the
# installed file is left as it was.
# Usage: verifier_installation_protegee.sh <build folder> <sqlite3>
set -euo pipefail
construction="$1" sqlite3="$2"
travail="$(mktemp -d)"
. "$(dirname "$0")/x_essai.sh"
chmod 755 "$travail"
programme="" xvfb="" protege=""
finir() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  case "$protege" in
    chmod) chmod -R u+w "$travail" ;;
    chattr) chattr -i "$dossier" "$dossier/vorel.mdb" ;;
  esac
  rm -rf "$travail"
}
trap finir EXIT

cmake --install "$construction" --prefix "$travail/prefixe" >/dev/null
dossier="$(dirname "$(readlink -f "$travail/prefixe/bin/vorel")")"
"$sqlite3" -bail "$dossier/vorel.mdb" .dump >"$travail/avant.sql"

# Root writes anywhere: the program then runs as another user, who can read
# the install but not write it, or else on a folder and file made immutable.
lanceur=()
if [ "$(id -u)" -ne 0 ]; then
  chmod -R a-w "$dossier"
  protege=chmod
elif id nobody >/dev/null 2>&1 && runuser -u nobody -- true 2>/dev/null; then
  lanceur=(runuser -u nobody -- env HOME="$travail")
elif chattr +i "$dossier/vorel.mdb" "$dossier" 2>/dev/null; then
  protege=chattr
else
  echo "neither another user nor chattr +i to protect the install"; exit 77
fi

demarrer_x "$travail/xvfb.log"
"${lanceur[@]}" env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$travail/prefixe/bin/vorel" 2>"$travail/programme.log" &
programme=$!

fenetre="$(fenetres "$titre_principal" | head -n 1)"
[ -n "$fenetre" ] || { cat "$travail/programme.log"; echo "the protected install shows no window"; exit 1; }
cliquer "$fenetre" 100 100
xdotool type "LE CHAT DORT"
cliquer "$fenetre" "$bouton_initialiser" "$rangee_boutons"
sleep 0.5
[ -z "$(fenetres "$titre_boite" 1)" ] || { echo "Initialiser shows a box"; exit 1; }

for essai in 1 2; do
  cliquer "$fenetre" "$bouton_enregistrer" "$rangee_boutons"
  boite="$(fenetres "$titre_boite" | head -n 1)"
  [ -n "$boite" ] || { echo "Enregistrer n° $essai shows no box"; exit 1; }
  sleep 0.3

  # The error icon: the red of its disc, painted in the box.
  import -window "$boite" "$travail/boite.png"
  rouges="$(convert "$travail/boite.png" -depth 8 txt:- |
            awk -F'[(),]' 'NR > 1 && $2 > 170 && $3 < 110 && $4 < 110 { n++ } END { print n + 0 }')"
  [ "$rouges" -gt 50 ] || { echo "the box shows no error icon ($rouges red pixels)"; exit 1; }

  # Its text, selected with the mouse, comes back through the X selection.
  eval "$(xdotool getwindowgeometry --shell "$boite" | sed 's/^/B/')"
  xdotool mousemove $((BX + 62)) $((BY + 14)) mousedown 1 \
          mousemove $((BX + BWIDTH / 2)) $((BY + 30)) \
          mousemove $((BX + BWIDTH - 10)) $((BY + BHEIGHT - 45)) mouseup 1
  sleep 0.3
  texte="$(xclip -o -selection primary 2>/dev/null || true)"
  grep -qF "$dossier" <<<"$texte" || { echo "the box's text does not name $dossier: $texte"; exit 1; }

  xdotool windowfocus --sync "$boite" key Return
  for _ in $(seq 50); do [ -z "$(fenetres "$titre_boite" 1)" ] && break; sleep 0.1; done
  [ -z "$(fenetres "$titre_boite" 1)" ] || { echo "the box stays"; exit 1; }
  kill -0 "$programme" || { echo "the program ended after Enregistrer"; exit 1; }
done

"$sqlite3" -bail "$dossier/vorel.mdb" .dump >"$travail/apres.sql"
diff -u "$travail/avant.sql" "$travail/apres.sql" || { echo "the protected vorel.mdb changed"; exit 1; }
echo "protected install: window shown, two refused saves reported, vorel.mdb unchanged"
