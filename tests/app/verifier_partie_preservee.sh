#!/usr/bin/env bash
# A game played and saved with the built program, in the build's vorel.mdb
# (the one scripts/lancer.sh starts), survives a rebuild, the whole test
# suite and an install, which use the template only; the template and the
# installed file stay as made from the SQL text. The user's own game file is
# put back as it was at the end.
# Usage: verifier_partie_preservee.sh <build folder> <SQL text> <sqlite3> <name of this test>
set -euo pipefail
construction="$1" sql="$2" sqlite3="$3" ce_test="$4"
partie="$construction/app/vorel.mdb"
modele="$construction/modele/vorel.mdb"
gardee="$construction/tests/app/partie_de_l_utilisateur.mdb"
travail="$(mktemp -d)"
programme="" xvfb=""
. "$(dirname "$0")/x_essai.sh"

# A copy left by an interrupted run is the user's game: it goes back first.
[ -f "$gardee" ] && mv -f "$gardee" "$partie"
[ -f "$partie" ] || { echo "no game file beside the built program: $partie"; exit 1; }
mkdir -p "$(dirname "$gardee")"
cp -p "$partie" "$gardee"
remettre() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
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

echo "--- a game played and saved with the built program"
demarrer_x "$travail/xvfb.log"
"$construction/app/vorel" 2>"$travail/programme.log" &
programme=$!
fenetre="$(fenetres "$titre_principal" | head -n 1)"
[ -n "$fenetre" ] || { cat "$travail/programme.log"; echo "the built program shows no window"; exit 1; }
cliquer "$fenetre" 100 100                    # the reference box
xdotool type "le chat dort sur le mur"
cliquer "$fenetre" "$bouton_initialiser" "$rangee_boutons"
cliquer "$fenetre" $((10440 / 15 + 100)) 150  # the proposal box
xdotool type "la chat dure par le bus"
cliquer "$fenetre" "$bouton_generer" "$rangee_boutons"
cliquer "$fenetre" "$bouton_enregistrer" "$rangee_boutons"
sleep 0.5
[ -z "$(fenetres "$titre_boite" 1)" ] || { echo "a box opened while playing"; exit 1; }
cliquer "$fenetre" "$bouton_quitter" "$rangee_boutons"  # saved: ends without a question
for _ in $(seq 100); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
wait "$programme" || { echo "the program did not end well"; exit 1; }
programme=""
joue="$("$sqlite3" -bail "$partie" 'SELECT base, result, propal FROM "données"; SELECT nb_lettres FROM compteurs')"
attendu="$(printf '%s\n' 'LE CHAT DORT SUR LE MUR|L* CHAT D*R* **R LE *U*|LA CHAT DURE PAR LE BUS' 7)"
[ "$joue" = "$attendu" ] || { echo "the saved game is not the one played:"; echo "$joue"; exit 1; }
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
