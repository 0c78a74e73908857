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
trap finir_essai EXIT

cmake --install "$construction" --prefix "$travail/prefixe" >/dev/null
dossier="$(dirname "$(readlink -f "$travail/prefixe/bin/vorel")")"
"$sqlite3" -bail "$dossier/vorel.mdb" .dump >"$travail/avant.sql"
mkdir "$travail/maison"

proteger "$dossier" "$travail/maison" "$dossier/vorel.mdb"

demarrer_x "$travail/xvfb.log"
# The first start makes the game from the installed vorel.mdb, and says so.
avis_au_lancement=1
jouer_dans_donnees "$travail/prefixe/bin/vorel" "$travail/maison" "$travail/programme.log"

"$sqlite3" -bail "$dossier/vorel.mdb" .dump >"$travail/apres.sql"
diff -u "$travail/avant.sql" "$travail/apres.sql" || { echo "the protected vorel.mdb changed"; exit 1; }
echo "protected install: game kept in $donnees_partie, restored at the next start; installed vorel.mdb unchanged"
