#!/usr/bin/env bash
# A game played and saved in the build's vorel.mdb (the one scripts/lancer.sh
# starts) survives a rebuild, the whole test suite and an install, which use
# the template only; the template and the installed file stay as made from
# the SQL text. The user's own game file is put back as it was at the end.
# Usage: verifier_partie_preservee.sh <build folder> <SQL text> <sqlite3> <name of this test>
set -euo pipefail
construction="$1" sql="$2" sqlite3="$3" ce_test="$4"
partie="$construction/app/vorel.mdb"
modele="$construction/modele/vorel.mdb"
gardee="$construction/tests/app/partie_de_l_utilisateur.mdb"
travail="$(mktemp -d)"

# A copy left by an interrupted run is the user's game: it goes back first.
[ -f "$gardee" ] && mv -f "$gardee" "$partie"
[ -f "$partie" ] || { echo "no game file beside the built program: $partie"; exit 1; }
mkdir -p "$(dirname "$gardee")"
cp -p "$partie" "$gardee"
remettre() {
  mv -f "$gardee" "$partie"
  rm -rf "$travail"
}
trap remettre EXIT

contenu() { "$sqlite3" -bail "$1" .dump; }
pareil() {  # <expected file> <file> <what>
  diff -u "$1" "$2" >"$travail/ecart" || { echo "$3 changed:"; cat "$travail/ecart"; exit 1; }
}

"$sqlite3" -bail "$travail/neuve.mdb" ".read '$sql'"
contenu "$travail/neuve.mdb" >"$travail/neuve.sql"

"$sqlite3" -bail "$partie" <<'SQL'
UPDATE "données" SET "base" = 'LE CHAT DORT SUR LE MUR.', "result" = 'L* C*A* D*R* **R L* *U*.',
                     "propal" = 'LA CHAT DURE PAR LE BUS.', "lettres" = 'EE HH MM OO RR SS TTT U ';
UPDATE "compteurs" SET "nb_lettres" = 13;
SQL
contenu "$partie" >"$travail/jouee.sql"

echo "--- rebuild of the program"
cmake --build "$construction" --target vorel >"$travail/construction.log" 2>&1 \
  || { cat "$travail/construction.log"; exit 1; }
contenu "$partie" >"$travail/apres.sql"
pareil "$travail/jouee.sql" "$travail/apres.sql" "the played game, after a rebuild,"

echo "--- the other tests"
ctest --test-dir "$construction" -E "^${ce_test}\$" -j 4 --output-on-failure >"$travail/tests.log" 2>&1 \
  || { cat "$travail/tests.log"; echo "the test suite fails with a played game beside the program"; exit 1; }
grep -E 'tests passed' "$travail/tests.log"
contenu "$partie" >"$travail/apres.sql"
pareil "$travail/jouee.sql" "$travail/apres.sql" "the played game, after the tests,"

echo "--- install"
cmake --install "$construction" --prefix "$travail/prefixe" >/dev/null
dossier="$(dirname "$(readlink -f "$travail/prefixe/bin/vorel")")"
contenu "$dossier/vorel.mdb" >"$travail/installee.sql"
pareil "$travail/neuve.sql" "$travail/installee.sql" "the installed vorel.mdb"
contenu "$modele" >"$travail/modele.sql"
pareil "$travail/neuve.sql" "$travail/modele.sql" "the template"
contenu "$partie" >"$travail/apres.sql"
pareil "$travail/jouee.sql" "$travail/apres.sql" "the played game, after the install,"
echo "template and installed file pristine, played game untouched"
