#!/usr/bin/env bash
# Makes docs/capture_journal.png: the journal window of the real program
# under Xvfb, opened from its keys on a game restored with its journal.
# Usage: scripts/capture_journal.sh [build folder]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${1:-$racine/build}"
cmake --build "$construction" --target vorel -j 6 >/dev/null

dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
cp "$construction/app/vorel" "$construction/app/vorel.mdb" "$dossier/"
sqlite3 "$dossier/vorel.mdb" <<'SQL'
UPDATE "données" SET
  "base"    = 'LE PETIT CHAT GRIS DORT SUR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "result"  = 'LE PETIT CHAT G*I* *O** **R LE MU* DU JA*DIN, PRÈ* DE L''ÉTANG.',
  "propal"  = 'LE PETIT CHAT GROS SORT PAR LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
  "lettres" = 'D G II O RRRR S T U ';
UPDATE "compteurs" SET "nb_lettres" = 12;
INSERT INTO "journal" VALUES
  (1, '2024-05-01T20:14:05', 'LA PETIT CHAT GROS SORT PAR LA RUE DU JARDIN, PRÈS DU L''ÉTANG.',
   'LPETITCHAT', 'L* PETIT CHAT G*I* *O** **R L* *U* *U **R*I*, **È* D* L''*TA**.', 10, 39, 'Zoé'),
  (2, '2024-05-01T21:02:47', 'LE PETIT CHAT BLEU VOLE PAR LE MUR DU LAPIN, PRÈS DE L''ÉTANG.',
   'EELLEMUDUNPRSDELTNG', 'LE PETIT CHAT G*I* *O** **R LE MU* DU *A**IN, PRÈ* DE L''ÉTANG.', 19, 20, 'Max'),
  (3, '2024-05-02T08:31:12', 'LE PETIT CHAT NOIR FILE SOUS LE MUR DU JARDIN, PRÈS DE L''ÉTANG.',
   'JD', 'LE PETIT CHAT G*I* *O** **R LE MU* DU JA*DIN, PRÈ* DE L''ÉTANG.', 2, 12, '');
SQL

cat > "$dossier/jouer.sh" <<'JEU'
#!/usr/bin/env bash
set -euo pipefail
"$1/vorel" &
programme=$!
for _ in $(seq 50); do
  fenetre="$(xdotool search --name '^DUVO - Vorel' 2>/dev/null | head -1 || true)"
  [ -n "$fenetre" ] && break
  sleep 0.1
done
[ -n "$fenetre" ] || { kill "$programme"; echo "pas de fenêtre" >&2; exit 1; }
sleep 0.5
# "Journal des vérifications…" from its keys, Ctrl+Alt+J.
xdotool windowfocus --sync "$fenetre" key ctrl+alt+j
journal=""
for _ in $(seq 50); do
  journal="$(xdotool search --name '^Journal des vérifications$' 2>/dev/null | head -1 || true)"
  [ -n "$journal" ] && break
  sleep 0.1
done
[ -n "$journal" ] || { kill "$programme"; echo "pas de journal" >&2; exit 1; }
sleep 0.5
import -window "$journal" "$1/capture.png"
kill "$programme"
JEU
chmod +x "$dossier/jouer.sh"
xvfb-run -a -s "-screen 0 1300x760x24" "$dossier/jouer.sh" "$dossier"
mkdir -p "$racine/docs"
cp "$dossier/capture.png" "$racine/docs/capture_journal.png"
echo "docs/capture_journal.png"
