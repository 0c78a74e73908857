#!/usr/bin/env bash
# The Debian package made by cpack -G DEB: lintian finds no error in it and
# no hardening to miss, it depends on the fonts the program draws in; its
# files are laid out as Debian lays out a game, the program stripped, the
# manual page renders; unpacked (dpkg-deb -x, never installed) into a tree
# that its user cannot write and started with a home of its own, the program
# shows its window, keeps the game in the user's data folder, shows it again
# at the next start, and leaves the shipped template as it was.
# Usage: verifier_paquet.sh <build folder> <sqlite3> <desktop id> <ON when built with Debian's hardening>
set -euo pipefail
construction="$1" sqlite3="$2" id="$3" durci="$4"
travail="$(mktemp -d)"
. "$(dirname "$0")/x_essai.sh"
chmod 755 "$travail"
programme="" xvfb="" protege=""
trap finir_essai EXIT

cpack --config "$construction/CPackConfig.cmake" -G DEB -B "$travail/paquet" >"$travail/cpack.log" 2>&1 \
  || { cat "$travail/cpack.log"; exit 1; }
paquet="$(ls "$travail"/paquet/vorel_*.deb)"

echo "--- lintian"
lintian --fail-on error "$paquet" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error "$paquet" >/dev/null 2>&1 || { echo "lintian finds errors"; exit 1; }
# Built as Debian builds its packages: no hardening tag, even among the
# informations, but one. lintian says "no fortify functions" of a program
# whose every fortifiable call the compiler proved safe (the copy of the
# template reads into a buffer of known size), so for that one the flag
# itself is looked for, in every target the program is linked from.
# A sanitizer build goes without them (they and the sanitizers exclude each other).
if [ "$durci" = ON ]; then
  durcissement="$(lintian --display-info "$paquet" 2>/dev/null | grep -E ' hardening-' \
    | grep -v ' hardening-no-fortify-functions ' || true)"
  [ -z "$durcissement" ] || { echo "lintian: $durcissement"; exit 1; }
  for drapeaux in "$construction"/{core,post,store,ui,app}/CMakeFiles/vorel_*.dir/flags.make; do
    grep -q -- '-D_FORTIFY_SOURCE=' "$drapeaux" || { echo "built without _FORTIFY_SOURCE: $drapeaux"; exit 1; }
  done
fi

depend="$(dpkg-deb -f "$paquet" Depends)"
for paquet_requis in qt6-translations-l10n fonts-liberation libqt6widgets6 libqt6gui6 libsqlite3-0; do
  grep -qE "(^|, )$paquet_requis( |,|$)" <<<"$depend" || { echo "Depends lacks $paquet_requis: $depend"; exit 1; }
done

echo "--- files"
arbre="$travail/arbre"
dpkg-deb -x "$paquet" "$arbre"
attendus=(usr/games/vorel usr/share/games/vorel/vorel.mdb "usr/share/applications/$id.desktop"
          "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg"
          "usr/share/icons/hicolor/48x48/apps/$id.png" usr/share/man/man6/vorel.6.gz
          usr/share/doc/vorel/copyright usr/share/doc/vorel/changelog.gz)
for f in "${attendus[@]}"; do [ -f "$arbre/$f" ] || { echo "the package lacks /$f"; exit 1; }; done
hors_usr="$(cd "$arbre" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$hors_usr" ] || { echo "the package puts files outside /usr: $hors_usr"; exit 1; }
file "$arbre/usr/games/vorel" | grep -q ', stripped' || { echo "the program is not stripped"; file "$arbre/usr/games/vorel"; exit 1; }
# Debian's hardening: a stack protector, relocations read-only and bound at start.
# Read whole first: grep -q would end the pipe early, and pipefail take it as a failure.
if [ "$durci" = ON ]; then
  elf="$(readelf -W --dyn-syms --dynamic --program-headers "$arbre/usr/games/vorel")"
  grep -q ' __stack_chk_fail@' <<<"$elf" || { echo "the program has no stack protector"; exit 1; }
  grep -qE '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags: NOW' <<<"$elf" || { echo "the program is not linked with -z now"; exit 1; }
  grep -q 'GNU_RELRO' <<<"$elf" || { echo "the program has no RELRO segment"; exit 1; }
fi
[ "$(stat -c %a "$arbre/usr/share/games/vorel/vorel.mdb")" = 644 ] || { echo "the template is not read-only for users"; exit 1; }
grep -q '^License: Expat' "$arbre/usr/share/doc/vorel/copyright" || { echo "copyright names no licence"; exit 1; }
desktop-file-validate "$arbre/usr/share/applications/$id.desktop"
"$sqlite3" -bail "$construction/modele/vorel.mdb" .dump >"$travail/modele.sql"
"$sqlite3" -bail "$arbre/usr/share/games/vorel/vorel.mdb" .dump >"$travail/livre.sql"
diff -u "$travail/modele.sql" "$travail/livre.sql" >/dev/null || { echo "the shipped vorel.mdb is not the template"; exit 1; }

echo "--- manual page"
page="$(LANG=C.UTF-8 MANWIDTH=100 man --warnings -l "$arbre/usr/share/man/man6/vorel.6.gz" 2>"$travail/man.log")"
[ ! -s "$travail/man.log" ] || { cat "$travail/man.log"; echo "man warns about the page"; exit 1; }
for attendu in "NOM" "vorel - Mener une partie de vorel sur un forum" "SYNOPSIS" "vorel [options]" "DESCRIPTION" \
               "~/.local/share/vorel" "OPTIONS" "-h, --help" "-v, --version" "Affiche la version du programme"; do
  grep -qF -- "$attendu" <<<"$page" || { echo "the manual page lacks « $attendu »:"; echo "$page"; exit 1; }
done

echo "--- the unpacked program, in a tree its user cannot write"
mkdir "$travail/maison"
proteger "$arbre/usr/games" "$travail/maison"
demarrer_x "$travail/xvfb.log"
jouer_dans_donnees "$arbre/usr/games/vorel" "$travail/maison" "$travail/programme.log"
"$sqlite3" -bail "$arbre/usr/share/games/vorel/vorel.mdb" .dump >"$travail/apres.sql"
diff -u "$travail/livre.sql" "$travail/apres.sql" || { echo "the shipped template changed"; exit 1; }
echo "package: lintian without errors, files in place, game kept in $donnees_partie and restored"
