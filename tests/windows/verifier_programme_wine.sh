#!/usr/bin/env bash
# The Windows program under Wine, on an X server and in a Wine folder of its
# own, unpacked from the portable folder into a folder named "Zoé Ω": its
# window shows, a game played and saved ("Enregistrer") lands in the
# vorel.mdb beside it, a second start shows that game again, and a second
# copy started on the same file is refused with a box, the file left as it
# is, and Qt's own texts are French. First, --version and --help answer on
# the console the program was started from. <build folder> <portable folder>
set -euo pipefail
construction="$1"
portable="$2"
source "$(dirname "$0")/../app/x_essai.sh"
travail="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; finir_essai' EXIT
demarrer_x "$travail/xvfb.log"
# Wine writes menu entries, icons and file types to $HOME: a home of the test's own.
export WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME="$travail/maison"
mkdir "$HOME"
wineboot -i >/dev/null 2>&1
wineserver -w

# "é" and a letter outside the ANSI code page of a Western Windows.
dossier="$travail/Zoé Ω"
cp -r "$portable" "$dossier"
partie="$dossier/vorel.mdb"
cd "$dossier"
[ "$(wine ./vorel.exe --version | tr -d '\r')" = "vorel $version" ] || { echo "--version does not say vorel $version"; exit 1; }
aide="$(wine ./vorel.exe --help | tr -d '\r')"
grep -qF 'Utilisation' <<<"$aide" && grep -qF '%APPDATA%\vorel' <<<"$aide" \
  || { echo "--help does not give the help for Windows: $aide"; exit 1; }
code=0
refus="$(wine ./vorel.exe --pas-ca 2>&1 >/dev/null)" || code=$?
[ "$code" -ne 0 ] && grep -qF '« --pas-ca »' <<<"$refus" || { echo "an unknown option gives code $code: $refus"; exit 1; }
echo "ok : --version, --help et une option inconnue répondent sur la console"
jouer_et_enregistrer "$travail/programme.log" wine ./vorel.exe
joue="$(sqlite3 -bail "$partie" 'SELECT base, result FROM "données"')"
[ "$joue" = 'LE CHAT DORT SUR LE MUR|L* CHAT D*R* **R LE *U*' ] || { echo "vorel.mdb holds another game: $joue"; exit 1; }
echo "ok : la partie jouée sous Wine est dans $partie"

# The second start shows it again: its found text comes back through "Copier".
wine ./vorel.exe 2>>"$travail/programme.log" &
programme=$!
fenetre="$(fenetres "$titre_principal" | head -n 1)"
[ -n "$fenetre" ] || { cat "$travail/programme.log"; echo "the second start shows no window"; exit 1; }
cliquer "$fenetre" "$bouton_copier" "$rangee_boutons"
colle=""
for _ in $(seq 50); do
  colle="$(xclip -o -selection clipboard 2>/dev/null || true)"
  [ -n "$colle" ] && break
  sleep 0.1
done
grep -qF 'L* CHAT D*R*' <<<"$colle" || { echo "the second start does not show the saved game: $colle"; exit 1; }
echo "ok : le second lancement montre la partie enregistrée"

# A second copy on the same file, while the first runs: a box that names
# the file, then it ends with a failure, the file as it was.
avant="$(sha256sum "$partie")"
wine ./vorel.exe 2>>"$travail/programme.log" &
seconde=$!
boite="$(fenetres "$titre_boite" | head -n 1)"
[ -n "$boite" ] || { cat "$travail/programme.log"; echo "the second copy shows no box"; exit 1; }
xdotool key --window "$boite" Return 2>/dev/null || xdotool key Return
code=0
for _ in $(seq 100); do kill -0 "$seconde" 2>/dev/null || break; sleep 0.1; done
wait "$seconde" || code=$?
[ "$code" -ne 0 ] || { echo "the refused copy ended with code 0"; exit 1; }
[ "$(sha256sum "$partie")" = "$avant" ] || { echo "the refused copy changed the game file"; exit 1; }
echo "ok : un second exemplaire sur le même fichier est refusé (code $code), le fichier intact"

# Qt's own texts are French: a change not saved, then "Quitter" asks, and
# Alt+O answers "&Oui" (an English box would have "&Yes"): the program ends,
# the game as it was saved.
cliquer "$fenetre" "$point_ref_x" "$point_ref_y"
xdotool type "x"
cliquer "$fenetre" "$bouton_quitter" "$rangee_boutons"
question="$(fenetres "$titre_boite" | head -n 1)"
[ -n "$question" ] || { echo "Quitter asked nothing after a change"; exit 1; }
xdotool key alt+o
for _ in $(seq 100); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
kill -0 "$programme" 2>/dev/null && { echo "Alt+O (« Oui ») did not answer the question: Qt's texts are not French"; exit 1; }
wait "$programme" || { echo "the program did not end well after « Oui »"; exit 1; }
programme=""
[ "$(sha256sum "$partie")" = "$avant" ] || { echo "quitting without saving changed the game file"; exit 1; }
echo "ok : la question de « Quitter » répond à Alt+O (« Oui ») : les textes de Qt sont en français"
