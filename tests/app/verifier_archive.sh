#!/usr/bin/env bash
# The portable archive made by cpack -G TGZ: one folder with the program
# (stripped), the template as its vorel.mdb, the icon, the desktop entry,
# the README and the licence;
# unpacked in a temporary folder, its program starts there on its own X
# server and shows its window, with its icon.
# Usage: verifier_archive.sh <build folder> <SQL text> <journal table maker> <sqlite3> <desktop id>
set -euo pipefail
construction="$1" sql="$2" journal_modele="$3" sqlite3="$4" id="$5"
travail="$(mktemp -d)"
. "$(dirname "$0")/x_essai.sh"
programme=""
xvfb=""
finir() {
  if [ -n "$programme" ]; then kill "$programme" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null
  rm -rf "$travail"
}
trap finir EXIT

cpack --config "$construction/CPackConfig.cmake" -G TGZ -B "$travail/paquet" >"$travail/cpack.log" 2>&1 \
  || { cat "$travail/cpack.log"; exit 1; }
archive="$travail/paquet/vorel-$version.tar.gz"
[ -f "$archive" ] || { echo "no $archive"; ls -R "$travail/paquet"; exit 1; }
mkdir "$travail/deballe"
tar -xzf "$archive" -C "$travail/deballe"

attendu="$(printf '%s\n' LICENSE README.md "$id.desktop" "$id.png" "$id.svg" vorel vorel.mdb | sort)"
trouve="$(cd "$travail/deballe" && find . -mindepth 1 | sed 's|^\./||' | sort)"
dossier="vorel-$version"
attendu_complet="$(printf '%s\n' "$dossier"; printf '%s\n' "$attendu" | sed "s|^|$dossier/|")"
if [ "$trouve" != "$(printf '%s\n' "$attendu_complet" | sort)" ]; then
  echo "the archive holds:"; echo "$trouve"; echo "expected:"; echo "$attendu_complet"; exit 1
fi
dossier="$travail/deballe/$dossier"
[ -x "$dossier/vorel" ] || { echo "vorel is not executable"; exit 1; }
file "$dossier/vorel" | grep -q ', stripped' || { echo "the archive's program is not stripped"; exit 1; }
desktop-file-validate "$dossier/$id.desktop"

"$sqlite3" -bail "$travail/neuve.mdb" ".read '$sql'"
"$journal_modele" "$travail/neuve.mdb"
diff <("$sqlite3" -bail "$travail/neuve.mdb" .dump) <("$sqlite3" -bail "$dossier/vorel.mdb" .dump) \
  || { echo "the archive's vorel.mdb is not the template"; exit 1; }

demarrer_x "$travail/xvfb.log"
(cd / && exec "$dossier/vorel") &
programme=$!
fenetre="$(fenetres "$titre_principal" 100 "$programme" | head -n 1)"
kill -0 "$programme" 2>/dev/null || { echo "the unpacked program ended before showing its window"; exit 1; }
[ -n "$fenetre" ] || { echo "no window from the unpacked program"; exit 1; }
proprietes="$(xprop -id "$fenetre")"
grep -q '^_NET_WM_ICON(CARDINAL)' <<<"$proprietes" || { echo "the window has no icon"; exit 1; }
# The desktop matches the window to its entry by this class.
classe="$(sed -n 's/^StartupWMClass=//p' "$dossier/$id.desktop")"
grep -qF "WM_CLASS(STRING) = \"$classe\", \"$classe\"" <<<"$proprietes" \
  || { echo "the window's class is not the entry's $classe:"; grep WM_CLASS <<<"$proprietes"; exit 1; }
echo "window $fenetre shown by the program unpacked in $dossier"
