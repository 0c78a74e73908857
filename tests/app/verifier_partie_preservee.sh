#!/usr/bin/env bash
# The user's game file beside the built program (the one scripts/lancer.sh
# plays) is theirs: a rebuild, the whole test suite and an install leave it
# byte for byte as it was, whatever it holds (a played game, a damaged file,
# or none). Nothing here opens it, even to read it as a database, so a run
# killed midway leaves it alone too. (With none, a build that a test makes,
# cpack's, makes one from the template, as every build does: holding no game,
# it is removed at the end.) A game played for real with a copy of
# the built program, journal included, shows that the build and a reinstall
# keep a saved game; the template and the installed file stay as made from
# the SQL text and the journal's definition.
# The game that scripts/lancer.sh plays, in a build folder of its own, is
# watched the same way when it is there.
# Usage: verifier_partie_preservee.sh <build folder> <source folder> <journal table maker> <sqlite3>
#        <name of this test> <game file that scripts/lancer.sh plays>
set -euo pipefail
construction="$1" sources="$2" journal_modele="$3" sqlite3="$4" ce_test="$5" partie_lancee="$6"
partie="$construction/app/vorel.mdb"
modele="$construction/modele/vorel.mdb"
travail="$(mktemp -d)"
programme="" xvfb=""
. "$(dirname "$0")/x_essai.sh"
finir() {
  if [ ! -e "$travail/utilisateur.mdb" ] && [ -e "$partie" ] && cmp -s "$partie" "$travail/modele.mdb"; then
    rm -f "$partie"
  fi
  finir_essai
}
cp -p "$modele" "$travail/modele.mdb"
trap finir EXIT

# The user's file, byte for byte, or its absence: what every step must leave.
if [ -e "$partie" ]; then cp -p "$partie" "$travail/utilisateur.mdb"; fi
if [ -e "$partie_lancee" ] && [ ! "$partie_lancee" -ef "$partie" ]; then
  cp -p "$partie_lancee" "$travail/lancee.mdb"
fi
intacte() {  # <after what>
  if [ -e "$travail/lancee.mdb" ]; then
    cmp -s "$travail/lancee.mdb" "$partie_lancee" || { echo "the game scripts/lancer.sh plays changed $1"; exit 1; }
  fi
  if [ -e "$travail/utilisateur.mdb" ]; then
    cmp -s "$travail/utilisateur.mdb" "$partie" || { echo "the user's game file changed $1"; exit 1; }
  elif [ -e "$partie" ]; then
    cmp -s "$travail/modele.mdb" "$partie" || { echo "a game file other than the template appeared $1"; exit 1; }
  fi
}
contenu() { "$sqlite3" -bail "$1" .dump; }
pareil() {  # <expected file> <file> <what>
  diff -u "$1" "$2" >"$travail/ecart" || { echo "$3 changed:"; cat "$travail/ecart"; exit 1; }
}
"$sqlite3" -bail "$travail/neuve.mdb" ".read '$sources/store/vorel.sql'"
"$journal_modele" "$travail/neuve.mdb"
contenu "$travail/neuve.mdb" >"$travail/neuve.sql"

echo "--- a game played and saved with a copy of the built program"
mkdir "$travail/programme" "$travail/maison"
cp "$construction/app/vorel" "$modele" "$travail/programme/"
demarrer_x "$travail/xvfb.log"
jouer_et_enregistrer "$travail/programme.log" env HOME="$travail/maison" XDG_DATA_HOME= "$travail/programme/vorel"
jouee="$travail/programme/vorel.mdb"
joue="$("$sqlite3" -bail "$jouee" 'SELECT base, result, propal FROM "données"; SELECT nb_lettres FROM compteurs;
                                   SELECT numero, proposition FROM journal')"
attendu="$(printf '%s\n' 'LE CHAT DORT SUR LE MUR|L* CHAT D*R* **R LE *U*|LA CHAT DURE PAR LE BUS' 7 \
                         '1|LA CHAT DURE PAR LE BUS')"
[ "$joue" = "$attendu" ] || { echo "the saved game is not the one played:"; echo "$joue"; exit 1; }
cp -p "$jouee" "$travail/jouee.mdb"

echo "--- rebuild of the program"
# The build makes the game file only where there is none: with none, it would
# make one here, so the user's build is rebuilt only over a file of theirs.
if [ -e "$partie" ]; then
  cmake --build "$construction" --target vorel >"$travail/construction.log" 2>&1 \
    || { cat "$travail/construction.log"; exit 1; }
fi
intacte "after a rebuild"
# The same rule in a build of its own, over the played game and its journal.
cmake -S "$sources" -B "$travail/arbre" -DBUILD_TESTING=OFF >"$travail/arbre.log" 2>&1 \
  || { cat "$travail/arbre.log"; exit 1; }
mkdir -p "$travail/arbre/app"
cp -p "$travail/jouee.mdb" "$travail/arbre/app/vorel.mdb"
cmake --build "$travail/arbre" --target vorel_partie >>"$travail/arbre.log" 2>&1 \
  || { cat "$travail/arbre.log"; exit 1; }
cmp "$travail/jouee.mdb" "$travail/arbre/app/vorel.mdb" || { echo "a build replaced the played game"; exit 1; }

echo "--- the other tests"
ctest --test-dir "$construction" -E "^${ce_test}\$" -j 4 --output-on-failure >"$travail/tests.log" 2>&1 \
  || { cat "$travail/tests.log"; echo "the test suite fails"; exit 1; }
grep -E 'tests passed' "$travail/tests.log"
intacte "after the tests"

echo "--- install, then a reinstall over the played game"
cmake --install "$construction" --prefix "$travail/prefixe" >/dev/null
dossier="$(dirname "$(readlink -f "$travail/prefixe/bin/vorel")")"
contenu "$dossier/vorel.mdb" >"$travail/installee.sql"
pareil "$travail/neuve.sql" "$travail/installee.sql" "the installed vorel.mdb"
cp -p "$travail/jouee.mdb" "$dossier/vorel.mdb"
cmake --install "$construction" --prefix "$travail/prefixe" >/dev/null
cmp "$travail/jouee.mdb" "$dossier/vorel.mdb" || { echo "a reinstall replaced the saved game"; exit 1; }
cmp "$travail/modele.mdb" "$modele" || { echo "the template changed"; exit 1; }
contenu "$modele" >"$travail/modele.sql"
pareil "$travail/neuve.sql" "$travail/modele.sql" "the template"
intacte "after the install"
echo "user's game file untouched; played game kept by the build and a reinstall; template pristine"
