#!/usr/bin/env bash
# The per-user install into a prefix, a game played and saved there with the
# installed program, then the README's uninstall command: nothing is left
# under the prefix but the game file, as it was saved.
# Usage: verifier_desinstallation.sh <build folder> <README> <sqlite3>
set -euo pipefail
construction="$1" lisezmoi="$2" sqlite3="$3"
travail="$(mktemp -d)"
programme="" xvfb=""
. "$(dirname "$0")/x_essai.sh"
trap finir_essai EXIT

# The command as the README gives it, for this test's build folder.
commande="$(awk '/^## Désinstaller/ { dans = 1 } dans && /^xargs / { print; exit }' "$lisezmoi")"
[ -n "$commande" ] || { echo "no uninstall command in $lisezmoi"; exit 1; }
commande="${commande//build-installation/$construction}"

prefixe="$travail/prefixe"
cmake --install "$construction" --prefix "$prefixe" >/dev/null
manifeste="$construction/install_manifest.txt"
dossier="$(dirname "$(readlink -f "$prefixe/bin/vorel")")"
partie="$dossier/vorel.mdb"
! grep -qxF "$partie" "$manifeste" || { echo "the manifest lists the game file"; exit 1; }
grep -qxF "$prefixe/bin/vorel" "$manifeste" || { echo "the manifest misses the bin/ link"; exit 1; }

echo "--- a game saved with the installed program"
mkdir "$travail/maison"
demarrer_x "$travail/xvfb.log"
jouer_et_enregistrer "$travail/programme.log" env HOME="$travail/maison" XDG_DATA_HOME= "$prefixe/bin/vorel"
[ "$("$sqlite3" -bail "$partie" 'SELECT base FROM "données"')" = "LE CHAT DORT SUR LE MUR" ] \
  || { echo "no game saved in $partie"; exit 1; }
cp -p "$partie" "$travail/sauvee.mdb"

echo "--- $commande"
(cd "$travail" && eval "$commande")
restes="$(cd "$prefixe" && find . ! -type d | sort)"
[ "$restes" = "./${dossier#"$prefixe/"}/vorel.mdb" ] || { echo "left under the prefix:"; echo "$restes"; exit 1; }
cmp "$travail/sauvee.mdb" "$partie" || { echo "the saved game changed"; exit 1; }
echo "uninstalled: only the saved game is left, as it was"
