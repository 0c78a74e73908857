// What the start-up restore shows for each saved value, read or not.
#include <gtest/gtest.h>

#include <functional>

#include "tests/outils/dossier_programme.h"
#include "reglages_nommes.h"
#include "demarrage_essai.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"

namespace vorel {
namespace {

using essai::executer_sql;

// sql runs on a fresh file whose four texts are empty, so a text the row leaves alone is expected
// as "", not "Vide".
struct cas_textes {
    const char* nom;
    const char* sql;
    texte ref, soluce, propal, lettres;
};

// "Vide" stands for a NULL, a missing row or column, or more than 10,000 bytes, while an empty
// text stays empty. In utf8_invalide the bytes are 41 C3 28: A, then C3, which opens a two-byte
// sequence that 28 does not continue, then 28 itself, an opening parenthesis. So only C3 becomes
// U+FFFD. A number is shown by its digits: 42 comes back as the text "42".
const cas_textes textes[] = {
    {"textes_vides_gardes", "", U"", U"", U"", U""},
    {"ref_null", "UPDATE \"données\" SET base = NULL", U"Vide", U"", U"", U""},
    {"soluce_null", "UPDATE \"données\" SET result = NULL", U"", U"Vide", U"", U""},
    {"propal_null", "UPDATE \"données\" SET propal = NULL", U"", U"", U"Vide", U""},
    {"lettres_null", "UPDATE \"données\" SET lettres = NULL", U"", U"", U"", U"Vide"},
    {"sans_ligne", "DELETE FROM \"données\"", U"Vide", U"Vide", U"Vide", U"Vide"},
    {"champ_soluce_absent", "ALTER TABLE \"données\" DROP COLUMN result", U"", U"Vide", U"", U""},
    // Bytes that are not UTF-8 are shown as replacement characters, never as a failure.
    {"utf8_invalide", "UPDATE \"données\" SET base = CAST(x'41C328' AS TEXT)", U"A\uFFFD(", U"", U"", U""},
    {"nombre_lu_en_texte", "UPDATE \"données\" SET base = 42, lettres = 'A '", U"42", U"", U"", U"A "},
    {"entiers_extremes_lus_en_texte",
     "UPDATE \"données\" SET base = -9223372036854775808, result = 9223372036854775807, propal = -7, lettres = 0",
     U"-9223372036854775808", U"9223372036854775807", U"-7", U"0"},
    // Longer than the game can use, from 10 001 bytes: unreadable, so that start-up never stalls on it.
    {"ref_a_la_limite", "UPDATE \"données\" SET base = printf('%.*c', 10000, 'A')", texte(10'000, U'A'), U"",
     U"", U""},
    {"ref_trop_longue", "UPDATE \"données\" SET base = printf('%.*c', 10001, 'A')", U"Vide", U"", U"", U""},
    {"accents_trop_longs", "UPDATE \"données\" SET result = printf('%.*c', 50001, 'É')", U"", U"Vide", U"", U""},
    {"blob_trop_long", "UPDATE \"données\" SET propal = zeroblob(10001)", U"", U"", U"Vide", U""},
    // The row is read at once: a field too long or missing costs only itself; names match as SQLite's do.
    {"un_trop_long_parmi_d_autres",
     "UPDATE \"données\" SET base = 'LE', result = printf('%.*c', 10001, '*'), propal = 'LA', lettres = 'E '",
     U"LE", U"Vide", U"LA", U"E "},
    {"nom_en_capitales", "ALTER TABLE \"données\" RENAME COLUMN base TO BASE; UPDATE \"données\" SET BASE = 'X'",
     U"X", U"", U"", U""},
};

void PrintTo(const cas_textes& c, std::ostream* os) { *os << c.nom; }

class RestaurationTextes : public testing::TestWithParam<cas_textes> {};

TEST_P(RestaurationTextes, VidePourChaqueTexteIlisibleOuNull) {
    const cas_textes& c = GetParam();
    essai::dossier_programme dossier;
    executer_sql(dossier.fichier(), c.sql);
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    // All four texts are compared in each case, so damage to one that spread to another would
    // show.
    EXPECT_EQ(etat.ref, c.ref);
    EXPECT_EQ(etat.soluce, c.soluce);
    EXPECT_EQ(etat.propal, c.propal);
    EXPECT_EQ(etat.lettres, c.lettres);
}

INSTANTIATE_TEST_SUITE_P(Donnees, RestaurationTextes, testing::ValuesIn(textes),
                         [](const auto& info) { return std::string(info.param.nom); });

struct cas_compte {
    const char* nom;
    const char* sql;
    int attendu;
};

// Only a whole number that fits an int is kept; everything else counts as 0. 17.0 gives 17, but
// 2.5 gives 0 rather than 2, and 100000000000 gives 0 rather than its low 32 bits. champ_absent
// adds a column first because SQLite does not drop the last one of a table.
const cas_compte comptes[] = {
    {"dix_sept", "UPDATE compteurs SET nb_lettres = 17", 17},
    {"zero", "UPDATE compteurs SET nb_lettres = 0", 0},
    {"null", "UPDATE compteurs SET nb_lettres = NULL", 0},
    {"texte", "UPDATE compteurs SET nb_lettres = 'dix-sept'", 0},
    {"reel_entier", "UPDATE compteurs SET nb_lettres = CAST(17 AS REAL)", 17},
    {"reel_fractionnaire", "UPDATE compteurs SET nb_lettres = 2.5", 0},
    {"trop_grand", "UPDATE compteurs SET nb_lettres = 100000000000", 0},
    {"texte_trop_long", "UPDATE compteurs SET nb_lettres = printf('%.*c', 10001, '7')", 0},
    {"sans_ligne", "DELETE FROM compteurs", 0},
    {"champ_absent", "ALTER TABLE compteurs ADD COLUMN autre; ALTER TABLE compteurs DROP COLUMN nb_lettres", 0},
};

void PrintTo(const cas_compte& c, std::ostream* os) { *os << c.nom; }

class RestaurationCompte : public testing::TestWithParam<cas_compte> {};

TEST_P(RestaurationCompte, RestantesEtTrouveesEtInstantane) {
    const cas_compte& c = GetParam();
    essai::dossier_programme dossier;
    // Known texts for the snapshot checked below; the semicolon lets the case's own statement
    // follow.
    executer_sql(dossier.fichier(), std::string("UPDATE \"données\" SET result = '*A', lettres = 'B ';") + c.sql);
    etat_partie etat;
    // Leftovers as from a game in play: the restore must overwrite all three.
    etat.lettres_trouvees = 12;
    etat.erreur_mots = true;
    etat.marque_enregistre = true;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    EXPECT_EQ(etat.lettres_restantes, c.attendu);
    EXPECT_EQ(etat.lettres_trouvees, 0);  // never stored
    // The snapshot must match the state just restored: its soluce, its lettres, 0 found and the
    // same remaining count.
    EXPECT_EQ(etat.instantane, (instantane{U"*A", U"B ", 0, c.attendu}));
    EXPECT_FALSE(etat.erreur_mots);
    EXPECT_FALSE(etat.marque_enregistre);  // nothing counts as saved yet
}

INSTANTIATE_TEST_SUITE_P(Compteurs, RestaurationCompte, testing::ValuesIn(comptes),
                         [](const auto& info) { return std::string(info.param.nom); });

// Each of the 24 fields holds a value of its own, so a field read from the
// wrong column shows.
const char* const sql_reglages_distincts =
    "UPDATE couleurs SET fond_ref = 1, fond_soluce = 2, fond_propal = 3, fond_lettres = 4,"
    " police_ref = 5, police_soluce = 6, police_propal = 7, police_lettres = -16777216,"
    " font_name_ref = 'A', font_size_ref = 9, font_bold_ref = 1, font_italic_ref = 0,"
    " font_name_soluce = 'B', font_size_soluce = 10.5, font_bold_soluce = 0, font_italic_soluce = 1,"
    " font_name_lettres = 'C', font_size_lettres = 11, font_bold_lettres = 1, font_italic_lettres = 1,"
    " font_name_propal = 'Dé', font_size_propal = 12.75, font_bold_propal = 0, font_italic_propal = 0";

// The same values as sql_reglages_distincts, each zone in the order fond_, police_, font_name_,
// font_size_, font_bold_, font_italic_; the two must change together.
apparence reglages_distincts() {
    apparence a;
    a[zone_texte::ref] = {1, 5, {U"A", 9.0f, true, false}};
    a[zone_texte::soluce] = {2, 6, {U"B", 10.5f, false, true}};
    a[zone_texte::propal] = {3, 7, {U"Dé", 12.75f, false, false}};
    // -16777216 in the file is read as 32 unsigned bits: 4294967296 - 16777216 = 4278190080, which
    // is 0xFF000000.
    a[zone_texte::lettres] = {4, 0xFF000000u, {U"C", 11.0f, true, true}};
    return a;
}

TEST(RestaurationReglages, ChaqueChampLuDansSonReglage) {
    essai::dossier_programme dossier;
    executer_sql(dossier.fichier(), sql_reglages_distincts);
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    EXPECT_EQ(d.apparence.zones, reglages_distincts().zones);
}

TEST(RestaurationReglages, BaseLivreeDonneLesValeursDessinees) {
    essai::dossier_programme dossier;
    etat_partie etat;
    // Nothing is written first: these are the values of the file as the test folder provides it.
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    // The first field is filled in by the lambda below; the zones share the rest and differ only
    // in background.
    const reglages_zone police{std::nullopt, 0, {U"Courier New", 14.25f, false, false}};
    auto zone = [&](couleur_colorref fond) {
        reglages_zone r = police;
        r.fond = fond;
        return r;
    };
    EXPECT_EQ(d.apparence[zone_texte::ref], zone(0x00C0FFFF));
    EXPECT_EQ(d.apparence[zone_texte::soluce], zone(0x00FFFFC0));
    EXPECT_EQ(d.apparence[zone_texte::propal], zone(0x00FFFFFF));
    EXPECT_EQ(d.apparence[zone_texte::lettres], zone(0x00C0FFC0));
    EXPECT_EQ(etat.lettres_restantes, 0);
}

// valeur is pasted into the UPDATE as it stands, so a text must bring its own quotes and NULL must
// come without.
struct cas_reglage {
    std::string champ;
    std::string valeur;  // SQL
};

// Seventeen cases for each zone, 68 in all: NULL for the six settings, a text for five of them,
// and six values of the wrong range, kind or length.
std::vector<cas_reglage> reglages_en_echec() {
    std::vector<cas_reglage> cas;
    for (const char* zone : {"ref", "soluce", "propal", "lettres"}) {
        const std::string z = zone;
        for (const char* prefixe : {"fond_", "police_", "font_name_", "font_size_", "font_bold_", "font_italic_"}) {
            cas.push_back({prefixe + z, "NULL"});
            // A text is a valid font name, so font_name_ has no such case; its refused text is the
            // overlong one below.
            if (std::string(prefixe) != "font_name_") cas.push_back({prefixe + z, "'texte'"});
        }
        cas.push_back({"fond_" + z, "4294967296"});  // beyond 32 bits
        cas.push_back({"police_" + z, "1.5"});
        // A size must be above 0, so both zero and a negative number are refused.
        cas.push_back({"font_size_" + z, "0"});
        cas.push_back({"font_size_" + z, "-3"});
        // A blob is not a number, even when its single byte is 01.
        cas.push_back({"font_bold_" + z, "x'01'"});
        cas.push_back({"font_name_" + z, "printf('%.*c', 10001, 'A')"});
    }
    return cas;
}

void PrintTo(const cas_reglage& c, std::ostream* os) { *os << c.champ << " = " << c.valeur; }

class RestaurationReglageEnEchec : public testing::TestWithParam<cas_reglage> {};

TEST_P(RestaurationReglageEnEchec, GardeLaValeurDessineeDeCeReglageSeul) {
    const cas_reglage& c = GetParam();
    essai::dossier_programme dossier;
    // The full set goes in first, then the one bad value over it, so every other setting has a
    // value to be checked against.
    executer_sql(dossier.fichier(), std::string(sql_reglages_distincts) + "; UPDATE couleurs SET " +
                                        c.champ + " = " + c.valeur);
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    // Exactly one name: the damaged setting counts as missing and drags no other with it.
    EXPECT_EQ(essai::reglages_absents(d.apparence), std::vector<std::string>{c.champ});
    apparence attendue = reglages_distincts();
    // The same setting is emptied on the expected side, so the comparison covers the 23 that
    // remain as well.
    essai::vider_reglage(attendue, c.champ);
    EXPECT_EQ(d.apparence.zones, attendue.zones);  // every other setting read with its value
}

// The index makes each name unique, as GoogleTest requires: fond_ref alone comes up three times.
// valeur cannot serve, since quotes and spaces are not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Couleurs, RestaurationReglageEnEchec, testing::ValuesIn(reglages_en_echec()),
                         [](const auto& info) { return info.param.champ + "_" + std::to_string(info.index); });


// Every stored text comes back with its first character, even a byte-order
// mark (which a plain UTF-8 decoding drops), and a save writes it back so.
struct cas_texte_stocke {
    // lire must read the same field that table and champ name; the test writes through SQL and
    // compares through lire.
    const char* nom;
    const char* table;
    const char* champ;
    std::function<texte(const essai::demarrage_lu&, const etat_partie&)> lire;
};

// A font name that was not read gives "?", which differs from the expected text. at(0) throws on
// an empty journal, which fails the case instead of reading past the end.
const cas_texte_stocke textes_stockes[] = {
    {"base", "données", "base", [](const essai::demarrage_lu&, const etat_partie& e) { return e.ref; }},
    {"result", "données", "result", [](const essai::demarrage_lu&, const etat_partie& e) { return e.soluce; }},
    {"propal", "données", "propal", [](const essai::demarrage_lu&, const etat_partie& e) { return e.propal; }},
    {"lettres", "données", "lettres", [](const essai::demarrage_lu&, const etat_partie& e) { return e.lettres; }},
    {"font_name_ref", "couleurs", "font_name_ref",
     [](const essai::demarrage_lu& d, const etat_partie&) { return d.apparence[zone_texte::ref].police.nom.value_or(U"?"); }},
    {"font_name_soluce", "couleurs", "font_name_soluce",
     [](const essai::demarrage_lu& d, const etat_partie&) { return d.apparence[zone_texte::soluce].police.nom.value_or(U"?"); }},
    {"font_name_propal", "couleurs", "font_name_propal",
     [](const essai::demarrage_lu& d, const etat_partie&) { return d.apparence[zone_texte::propal].police.nom.value_or(U"?"); }},
    {"font_name_lettres", "couleurs", "font_name_lettres",
     [](const essai::demarrage_lu& d, const etat_partie&) { return d.apparence[zone_texte::lettres].police.nom.value_or(U"?"); }},
    {"journal_heure", "journal", "heure", [](const essai::demarrage_lu& d, const etat_partie&) { return d.journal.at(0).heure; }},
    {"journal_proposition", "journal", "proposition",
     [](const essai::demarrage_lu& d, const etat_partie&) { return d.journal.at(0).proposition; }},
    {"journal_lettres_revelees", "journal", "lettres_revelees",
     [](const essai::demarrage_lu& d, const etat_partie&) { return d.journal.at(0).lettres_revelees; }},
    {"journal_soluce", "journal", "soluce", [](const essai::demarrage_lu& d, const etat_partie&) { return d.journal.at(0).soluce; }},
    {"journal_joueur", "journal", "joueur", [](const essai::demarrage_lu& d, const etat_partie&) { return d.journal.at(0).joueur; }},
};

void PrintTo(const cas_texte_stocke& c, std::ostream* os) { *os << c.nom; }

class TexteStocke : public testing::TestWithParam<cas_texte_stocke> {};

TEST_P(TexteStocke, GardeSonPremierCaractereMemeUneMarqueDOrdre) {
    const cas_texte_stocke& c = GetParam();
    // Two marks, so that dropping only one shows as well; then a character
    // that is a mark's look-alike in the middle.
    const std::string octets = "\xEF\xBB\xBF\xEF\xBB\xBF" "\xC3\x89T\xEF\xBB\xBF\xC3\x89";
    // EF BB BF is U+FEFF and C3 89 is É, so the 14 bytes above make these six characters.
    const texte attendu = U"\uFEFF\uFEFFÉT\uFEFFÉ";
    essai::dossier_programme dossier;
    // The journal cases need a row to write into; whichever cell the case names is replaced just
    // below.
    executer_sql(dossier.fichier(), "UPDATE \"données\" SET base = 'LE CHAT';"
                                    "INSERT INTO journal VALUES (1, 'h', 'p', 'L', 'L* ****', 1, 5, 'Ana')");
    essai::ecrire_texte_sql(dossier.fichier(), c.table, c.champ, octets);
    const auto champ = [&] {
        return essai::valeur_sql(dossier.fichier(), std::string("SELECT \"") + c.champ + "\" FROM \"" + c.table +
                                                        "\" ORDER BY rowid LIMIT 1");
    };
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        ASSERT_EQ(c.lire(d, etat), attendu);
        // Written back through the program's own save, or its font setting.
        executer_sql(dossier.fichier(), std::string("UPDATE \"") + c.table + "\" SET \"" + c.champ + "\" = 'x'");
        // The field was just set to 'x', so a save that skipped it would leave that behind. The
        // texts and the journal go back as they were read at start-up.
        ASSERT_FALSE(enregistrer_partie(d.base, etat, d.journal).has_value());
        // The save is given no font names, so each zone's is set again here from what was read;
        // the size and style written with it are not checked.
        for (const zone_texte z : zones_texte) {
            const police_lue& p = d.apparence[z].police;
            ASSERT_FALSE(ecrire_police(d.base, z, {p.nom.value_or(U""), 14, false, false}).has_value());
        }
    }
    // Byte for byte: neither a mark lost on reading nor one added on writing gets past.
    EXPECT_EQ(champ(), octets);
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    EXPECT_EQ(c.lire(d, etat), attendu);
}

INSTANTIATE_TEST_SUITE_P(Champs, TexteStocke, testing::ValuesIn(textes_stockes),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
