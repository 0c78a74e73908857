#!/usr/bin/env bash
# An install that its user cannot write (as in a system folder): the program
# starts with a home of its own, plays, and "Enregistrer" keeps the game in
# the user's data folder, made from the installed vorel.mdb, which stays as
# it was; a second start shows the saved game.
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
mkdir "$travail/maison"

# Root writes anywhere: the program then runs as another user, who can read
# the install but not write it, or else on a folder and file made immutable.
lanceur=()
if [ "$(id -u)" -ne 0 ]; then
  chmod -R a-w "$dossier"
  protege=chmod
elif id nobody >/dev/null 2>&1 && runuser -u nobody -- true 2>/dev/null; then
  lanceur=(runuser -u nobody --)
  chown nobody "$travail/maison"
elif chattr +i "$dossier/vorel.mdb" "$dossier" 2>/dev/null; then
  protege=chattr
else
  echo "neither another user nor chattr +i to protect the install"; exit 77
fi

demarrer_x "$travail/xvfb.log"
jouer_dans_donnees "$travail/prefixe/bin/vorel" "$travail/maison" "$travail/programme.log"

"$sqlite3" -bail "$dossier/vorel.mdb" .dump >"$travail/apres.sql"
diff -u "$travail/avant.sql" "$travail/apres.sql" || { echo "the protected vorel.mdb changed"; exit 1; }
joue="$("$sqlite3" -bail "$donnees_partie" 'SELECT base, result FROM "données"')"
[ "$joue" = 'LE CHAT DORT|L* CHAT D*R*' ] || { echo "the data folder holds another game: $joue"; exit 1; }
echo "protected install: game kept in $donnees_partie, restored at the next start; installed vorel.mdb unchanged"
