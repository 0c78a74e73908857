#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine folder of its own: a silent
# install (/S) puts the program in Program Files, its Start-menu entry and
# its entry in the installed programs; the installed program, played and
# saved on an X server of its own, keeps its game in %APPDATA%\vorel, made
# from the shipped template, which stays as shipped (the user is named
# "Zoé": Wine names the profile folder after $USER); the uninstaller removes
# the program, the entry and the key, and leaves the user's game.
# <installer> <the icon, 256 pixels>
set -euo pipefail
source "$(dirname "$0")/../app/x_essai.sh"
installateur="$1"
icone_programme="$2"
travail="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; finir_essai' EXIT
demarrer_x "$travail/xvfb.log"
# Wine's menu builder turns the Start-menu entry into a desktop entry and
# the icons it shows, written to $HOME: a home of the test's own.
export WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" USER=Zoé LOGNAME=Zoé
export HOME="$travail/maison"
mkdir "$HOME"
wineboot -i >/dev/null 2>&1
wineserver -w
c="$WINEPREFIX/drive_c"
installe="$c/Program Files/vorel"
entree="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vorel.lnk"
cle='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\vorel'

wine "$installateur" /S
[ -f "$installe/vorel.exe" ] || { echo "no vorel.exe in $installe"; ls -R "$c" | head -50; exit 1; }
[ -f "$installe/modele/vorel.mdb" ] || { echo "no template in $installe/modele"; exit 1; }
[ ! -e "$installe/vorel.mdb" ] || { echo "a vorel.mdb beside the installed program"; exit 1; }
[ -f "$entree" ] || { echo "no Start-menu entry $entree"; exit 1; }
inscrit="$(wine reg query "$cle" 2>/dev/null | tr -d '\r')"
grep -q 'DisplayName.*Vorel' <<<"$inscrit" && grep -q 'UninstallString.*desinstaller.exe' <<<"$inscrit" \
  || { echo "the installed programs' key is not right: $inscrit"; exit 1; }
# The entry shows the program's own icon, read from vorel.exe's resource.
icone=""
for _ in $(seq 100); do
  icone="$(ls "$HOME"/.local/share/icons/hicolor/256x256/apps/*vorel*.png 2>/dev/null | head -n 1 || true)"
  [ -n "$icone" ] && break
  sleep 0.1
done
[ -n "$icone" ] || { echo "Wine found no icon for the Start-menu entry"; exit 1; }
ecart="$(compare -metric AE "$icone" "$icone_programme" null: 2>&1 || true)"
[ "$ecart" = 0 ] || { echo "the Start-menu entry's icon is not the program's ($ecart pixels differ)"; exit 1; }
echo "ok : installé sans question dans Program Files, avec son entrée du menu Démarrer (l'icône du programme) et sa clé de désinstallation"

modele_livre="$(sha256sum <"$installe/modele/vorel.mdb")"
cd "$c"
jouer_et_enregistrer "$travail/programme.log" wine 'C:\Program Files\vorel\vorel.exe'
partie="$c/users/Zoé/AppData/Roaming/vorel/vorel.mdb"
[ -f "$partie" ] || { echo "no game in %APPDATA%\\vorel"; find "$c/users" -name 'vorel*'; exit 1; }
joue="$(sqlite3 -bail "$partie" 'SELECT base, result FROM "données"')"
[ "$joue" = 'LE CHAT DORT SUR LE MUR|L* CHAT D*R* **R LE *U*' ] || { echo "%APPDATA% holds another game: $joue"; exit 1; }
[ "$(sha256sum <"$installe/modele/vorel.mdb")" = "$modele_livre" ] || { echo "the shipped template changed"; exit 1; }
[ ! -e "$installe/vorel.mdb" ] || { echo "the installed program wrote a vorel.mdb beside itself"; exit 1; }
echo "ok : le programme installé garde sa partie dans ${partie#"$c/"}"
garde="$(sha256sum <"$partie")"

# The uninstaller runs from a copy of itself and returns before the files are gone.
wine "$installe/desinstaller.exe" /S
for _ in $(seq 300); do [ -e "$installe" ] || break; sleep 0.1; done
[ ! -e "$installe" ] || { echo "the uninstall left $installe"; ls -R "$installe"; exit 1; }
[ ! -e "$entree" ] || { echo "the uninstall left the Start-menu entry"; exit 1; }
if wine reg query "$cle" >/dev/null 2>&1; then echo "the uninstall left the key $cle"; exit 1; fi
[ -f "$partie" ] && [ "$(sha256sum <"$partie")" = "$garde" ] || { echo "the uninstall touched the user's game"; exit 1; }
echo "ok : la désinstallation enlève le programme, son entrée et sa clé, et laisse la partie de l'utilisateur"
