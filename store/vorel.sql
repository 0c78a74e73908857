-- The game database shipped beside the program: three tables of one row each.
-- The build then adds the journal of the checks, empty, from the store's own
-- definition of that table (store/journal_base.cpp).
-- Colours are COLORREF values (red in the lowest byte); font sizes are points.
PRAGMA encoding = 'UTF-8';

BEGIN;

CREATE TABLE "données" (
  "base"    TEXT,
  "result"  TEXT,
  "propal"  TEXT,
  "lettres" TEXT
);
INSERT INTO "données" ("base", "result", "propal", "lettres") VALUES ('', '', '', '');

CREATE TABLE "compteurs" (
  "nb_lettres" INTEGER
);
INSERT INTO "compteurs" ("nb_lettres") VALUES (0);

CREATE TABLE "couleurs" (
  "fond_ref"            INTEGER,
  "fond_soluce"         INTEGER,
  "fond_propal"         INTEGER,
  "fond_lettres"        INTEGER,
  "police_ref"          INTEGER,
  "police_soluce"       INTEGER,
  "police_propal"       INTEGER,
  "police_lettres"      INTEGER,
  "font_name_ref"       TEXT,
  "font_size_ref"       REAL,
  "font_bold_ref"       INTEGER,
  "font_italic_ref"     INTEGER,
  "font_name_soluce"    TEXT,
  "font_size_soluce"    REAL,
  "font_bold_soluce"    INTEGER,
  "font_italic_soluce"  INTEGER,
  "font_name_lettres"   TEXT,
  "font_size_lettres"   REAL,
  "font_bold_lettres"   INTEGER,
  "font_italic_lettres" INTEGER,
  "font_name_propal"    TEXT,
  "font_size_propal"    REAL,
  "font_bold_propal"    INTEGER,
  "font_italic_propal"  INTEGER
);
-- Light yellow, light cyan, white and light green backgrounds; black text;
-- "Courier New" at 14.25 points, neither bold nor italic.
INSERT INTO "couleurs" VALUES (
  12648447, 16777152, 16777215, 12648384,
  0, 0, 0, 0,
  'Courier New', 14.25, 0, 0,
  'Courier New', 14.25, 0, 0,
  'Courier New', 14.25, 0, 0,
  'Courier New', 14.25, 0, 0
);

COMMIT;
