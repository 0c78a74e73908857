#!/usr/bin/env bash
# Checks that the portable archive runs on a minimal Debian 12 with only the
# runtime packages that the README names: a bookworm tree made by
# debootstrap --variant=minbase from the Debian mirror of /etc/apt, those
# packages installed in it with apt-get, then the unpacked archive started
# there on an X server (Xvfb, outside the tree) until its window shows;
# then the Debian package installed there by apt-get and started by a user.
# Slow and needs root and the network: run by hand, or by ctest when
# VOREL_DEBIAN_MINIMAL=1. Ends with code 77 (skipped) and a message where
# debootstrap cannot run.
# Usage: scripts/verifier_debian_minimal.sh [build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build-essais}"
passer() { echo "minimal Debian check skipped: $1"; exit 77; }

[ "$(id -u)" -eq 0 ] || passer "debootstrap and chroot need root"
command -v debootstrap >/dev/null || passer "debootstrap is not installed"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || passer "Xvfb and xdotool are needed"

# The packages the README names, on its line "Paquets d'exécution : `a`, `b`…".
mapfile -t paquets < <(grep -m1 "^Paquets d'exécution" "$racine/README.md" | grep -o '`[^`]*`' | tr -d '`')
[ ${#paquets[@]} -gt 0 ] || { echo "the README names no runtime packages"; exit 1; }

# Debian's mirror as /etc/apt has it, one-line or deb822 sources.
sources() { cat "$@" 2>/dev/null || true; }
miroir="$(sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
          awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }')"
if [ -z "$miroir" ]; then
  miroir="$(sources /etc/apt/sources.list.d/*.sources |
            awk '/^URIs:/ { u = $2 } /^Suites:/ && / bookworm( |$)/ { print u; exit }')"
fi
[ -n "$miroir" ] || passer "no bookworm mirror in /etc/apt"

travail="$(mktemp -d)"
arbre="$travail/arbre"
xvfb="" programme="" montes=()
finir() {
  if [ -n "$programme" ]; then kill "$programme" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  local m
  for m in "${montes[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$travail"
}
trap finir EXIT

echo "--- debootstrap --variant=minbase bookworm from $miroir"
debootstrap --variant=minbase bookworm "$arbre" "$miroir" >"$travail/debootstrap.log" 2>&1 \
  || { tail -n 20 "$travail/debootstrap.log"; passer "debootstrap could not make the tree"; }

echo "--- apt-get install ${paquets[*]}"
cp /etc/resolv.conf "$arbre/etc/resolv.conf"
mount -t proc proc "$arbre/proc" && montes+=("$arbre/proc")
chroot "$arbre" apt-get update >"$travail/apt.log" 2>&1 || { tail -n 20 "$travail/apt.log"; exit 1; }
chroot "$arbre" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${paquets[@]}" \
  >>"$travail/apt.log" 2>&1 || { tail -n 20 "$travail/apt.log"; exit 1; }
echo "$(chroot "$arbre" dpkg-query -W -f='${binary:Package}\n' | wc -l) packages in the tree"
for absent in qt6-qpa-plugins; do
  if chroot "$arbre" dpkg-query -W -f='${Status}' "$absent" 2>/dev/null | grep -q "install ok installed"; then
    echo "note: $absent came with them"
  fi
done

echo "--- the portable archive"
cpack --config "$construction/CPackConfig.cmake" -G TGZ -B "$travail/paquet" >"$travail/cpack.log" 2>&1 \
  || { cat "$travail/cpack.log"; exit 1; }
mkdir -p "$arbre/opt"
tar -xzf "$travail"/paquet/vorel-*.tar.gz -C "$arbre/opt"
dossier="$(cd "$arbre/opt" && ls -d vorel-*)"
manquantes="$(chroot "$arbre" ldd "/opt/$dossier/vorel" | grep 'not found' || true)"
[ -z "$manquantes" ] || { echo "libraries missing:"; echo "$manquantes"; exit 1; }
chroot "$arbre" "/opt/$dossier/vorel" --version
[ -f "$arbre/usr/share/qt6/translations/qtbase_fr.qm" ] || { echo "no French texts for Qt's buttons"; exit 1; }

. "$racine/scripts/outils_x.sh"
. "$construction/genere/essais/faits_fenetre.sh"
# Whether the started program shows its main window within ten seconds.
fenetre_montree() { [ -n "$(fenetres "$titre_principal" 100 "$programme")" ]; }

echo "--- started on X11, in the tree"
demarrer_x "$travail/xvfb.log"
numero="${DISPLAY#:}"
mkdir -p "$arbre/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$arbre/tmp/.X11-unix" && montes=("$arbre/tmp/.X11-unix" "${montes[@]}")
chroot "$arbre" env -i HOME=/root LANG=C.UTF-8 DISPLAY=":$numero" "/opt/$dossier/vorel" 2>"$travail/programme.log" &
programme=$!
fenetre_montree || { cat "$travail/programme.log"; echo "the archive's program shows no window in the minimal tree"; exit 1; }
echo "minimal Debian 12 with only ${paquets[*]}: the archive's program shows its window (X11)"
kill "$programme"
wait "$programme" 2>/dev/null || true
programme=""

# The package, installed with its dependencies by apt in the same tree, and
# started by a user: the window shows and the user's game is made.
echo "--- the Debian package, installed there with apt-get"
cpack --config "$construction/CPackConfig.cmake" -G DEB -B "$travail/paquet" >"$travail/cpack.log" 2>&1 \
  || { cat "$travail/cpack.log"; exit 1; }
cp "$travail"/paquet/vorel_*.deb "$arbre/tmp/"
chroot "$arbre" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /tmp/"$(cd "$travail/paquet" && ls vorel_*.deb)" \
  >>"$travail/apt.log" 2>&1 || { tail -n 20 "$travail/apt.log"; exit 1; }
chroot "$arbre" useradd -m joueur
chroot --userspec=joueur:joueur "$arbre" env -i HOME=/home/joueur LANG=C.UTF-8 DISPLAY=":$numero" \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/games vorel 2>"$travail/paquet.log" &
programme=$!
fenetre_montree || { cat "$travail/paquet.log"; echo "the installed package shows no window"; exit 1; }
[ -f "$arbre/home/joueur/.local/share/vorel/vorel.mdb" ] || { echo "no game made for the user"; exit 1; }
echo "the package installs there with apt-get; /usr/games/vorel shows its window and makes the user's game"
