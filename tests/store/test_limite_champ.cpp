// One bound for every stored text, at both ends of the store: what a save
// writes, the next start gives back whole; what the next start would refuse,
// the save refuses before writing anything.
#include <gtest/gtest.h>

#include <functional>

#include "core/catalogue.h"
#include "demarrage_essai.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

// A text of exactly `octets` bytes in UTF-8, of `motif` repeated and 'A's to make up.
texte de_taille(std::size_t octets, const texte& motif = U"A") {
    texte t;
    // A step of 0 would keep the loop below from ending, so motif must not be empty.
    const std::size_t pas = octets_utf8(motif);
    // Whole repeats only, so no character is cut. For "É", 2 bytes each, and 10,001 bytes it stops
    // after 5,000 repeats, since one more would make 10,002.
    for (std::size_t n = 0; n + pas <= octets; n += pas) t += motif;
    // The gap left is shorter than one motif, and each 'A' fills one byte of it: one 'A' for the
    // "É" above, none for 2,500 foxes of 4 bytes at 10,000.
    t.append(octets - octets_utf8(t), U'A');
    return t;
}

// Only the number differs between entries; the other cells are short, so a refusal can come only
// from the text a case lengthens.
entree_journal entree(int numero) { return {numero, U"2024-05-01T14:03:22", U"LE CHIEN", U"L", U"L* ****", 1, 5, U"Ana"}; }

// placer and relire must name the same field: the first fills it before the save, the second reads
// it after the next start. quoi also picks the outcome, null for a save that must succeed.
struct cas_limite {
    const char* nom;
    std::size_t octets;
    texte motif;
    // Puts the text where the case wants it: one of the four texts, or a journal cell.
    std::function<void(etat_partie&, journal&, texte)> placer;
    std::function<texte(const etat_partie&, const journal&)> relire;
    const char32_t* quoi;  // how the refusal names it; nothing when it fits
};

void PrintTo(const cas_limite& c, std::ostream* os) { *os << c.nom; }

const auto dans_ref = [](etat_partie& e, journal&, texte t) { e.ref = std::move(t); };
const auto ref_relue = [](const etat_partie& e, const journal&) { return e.ref; };
const auto dans_propal = [](etat_partie& e, journal&, texte t) { e.propal = std::move(t); };
const auto propal_relue = [](const etat_partie& e, const journal&) { return e.propal; };
// Fills the second entry, so the journal passed in must hold at least two; the refusal then has to
// name verification 2, not 1.
const auto dans_joueur = [](etat_partie&, journal& j, texte t) { j[1].joueur = std::move(t); };
// A journal that came back without its second row gives "?", which cannot equal the long value, so
// the test fails instead of reading past the end.
const auto joueur_relu = [](const etat_partie&, const journal& j) { return j.size() == 2 ? j[1].joueur : U"?"; };

// Refused rows are all exactly 10,001 bytes, because the test expects that figure in the message.
// Rows at 10,000 bytes have no quoi and must come back whole.
const cas_limite limites[] = {
    {"proposition_a_la_limite", 10'000, U"A", dans_propal, propal_relue, nullptr},
    {"proposition_un_octet_de_trop", 10'001, U"A", dans_propal, propal_relue, raison_base::zone_propal},
    // Bytes, not characters: 50,000 "É" fill the field.
    {"proposition_accentuee_a_la_limite", 10'000, U"É", dans_propal, propal_relue, nullptr},
    {"proposition_accentuee_un_octet_de_trop", 10'001, U"É", dans_propal, propal_relue, raison_base::zone_propal},
    {"emoji_a_la_limite", 10'000, U"🦊", dans_propal, propal_relue, nullptr},
    {"reference_a_la_limite", 10'000, U"A", dans_ref, ref_relue, nullptr},
    {"reference_un_octet_de_trop", 10'001, U"A", dans_ref, ref_relue, raison_base::zone_ref},
    {"texte_trouve_un_octet_de_trop", 10'001, U"*",
     [](etat_partie& e, journal&, texte t) { e.soluce = std::move(t); },
     [](const etat_partie& e, const journal&) { return e.soluce; }, raison_base::zone_soluce},
    {"lettres_un_octet_de_trop", 10'001, U"E ",
     [](etat_partie& e, journal&, texte t) { e.lettres = std::move(t); },
     [](const etat_partie& e, const journal&) { return e.lettres; }, raison_base::zone_lettres},
    {"joueur_a_la_limite", 10'000, U"Zoé", dans_joueur, joueur_relu, nullptr},
    {"joueur_un_octet_de_trop", 10'001, U"Zoé", dans_joueur, joueur_relu, U"la case « Joueur » de la vérification n° 2"},
    {"proposition_du_journal_un_octet_de_trop", 10'001, U"A",
     [](etat_partie&, journal& j, texte t) { j[0].proposition = std::move(t); },
     [](const etat_partie&, const journal& j) { return j.empty() ? U"?" : j[0].proposition; },
     U"la case « Proposition » de la vérification n° 1"},
};

class LimiteChamp : public testing::TestWithParam<cas_limite> {};

TEST_P(LimiteChamp, RestaureEntierOuRefuseSansRienEcrire) {
    const cas_limite& c = GetParam();
    essai::dossier_programme dossier;
    const texte valeur = de_taille(c.octets, c.motif);
    // One byte off here would put the case on the wrong side of the bound.
    ASSERT_EQ(octets_utf8(valeur), c.octets);
    // Taken before the program starts, so the comparison after a refusal covers the start-up as
    // well as the save.
    const std::string avant = essai::octets_fichier(dossier.fichier());
    {
        // d and its base last only to the end of this block, before the file is compared or
        // started again.
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        etat.ref = U"LE CHAT";
        journal j{entree(1), entree(2)};
        c.placer(etat, j, valeur);
        const std::optional<message> refus = essai::en_message(enregistrer_partie(d.base, etat, j));
        if (!c.quoi) {
            ASSERT_FALSE(refus.has_value()) << en_utf8(refus->texte_message);
        } else {
            ASSERT_TRUE(refus.has_value());
            EXPECT_EQ(refus->icone, icone_message::erreur);
            EXPECT_EQ(refus->texte_message,
                      U"La partie n'a pas été enregistrée : " + texte(c.quoi) + U" fait 10\u00A0001 octets, plus que "
                      U"les 10\u00A0000 qu'un champ du fichier de partie peut garder (une lettre accentuée en compte "
                      U"2) ; raccourcissez ce texte, puis enregistrez de nouveau.");
        }
    }
    if (c.quoi) {
        EXPECT_EQ(essai::octets_fichier(dossier.fichier()), avant);
        return;
    }
    etat_partie relue;
    const essai::demarrage_lu suite = essai::demarrer(dossier.dossier(), relue);
    EXPECT_TRUE(c.relire(relue, suite.journal) == valeur);
}

INSTANTIATE_TEST_SUITE_P(Champs, LimiteChamp, testing::ValuesIn(limites),
                         [](const auto& info) { return std::string(info.param.nom); });

// A journal cell over the bound, written by other means: its row is left
// out of the journal (and in the file), and the game comes back.
TEST(LimiteChamp, CaseDeJournalTropLongueAuDemarrage) {
    essai::dossier_programme dossier;
    {
        etat_partie etat;
        essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
        etat.ref = U"LE CHAT";
        const journal j{entree(1)};
        ASSERT_FALSE(enregistrer_partie(d.base, etat, j).has_value());
    }
    // SQLite's printf repeats the 'A' 10,001 times here, one byte over the bound; with no WHERE it
    // reaches the single row saved above.
    essai::executer_sql(dossier.fichier(), "UPDATE journal SET joueur = printf('%.*c', 10001, 'A')");
    const std::string avant = essai::octets_fichier(dossier.fichier());
    etat_partie etat;
    const essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    EXPECT_TRUE(d.journal.empty());
    EXPECT_EQ(etat.ref, U"LE CHAT");
    // The row is skipped on reading, not deleted: start-up leaves the file byte for byte as it
    // was.
    EXPECT_EQ(essai::octets_fichier(dossier.fichier()), avant);
}

// A font name is a stored text too.
TEST(LimiteChamp, NomDePoliceTropLongRefuse) {
    essai::dossier_programme dossier;
    const std::string avant = essai::octets_fichier(dossier.fichier());
    etat_partie etat;
    essai::demarrage_lu d = essai::demarrer(dossier.dossier(), etat);
    const std::optional<message> refus =
        essai::en_message(ecrire_police(d.base, zone_texte::ref, {de_taille(10'001), 12, false, false}), message_reglage);
    ASSERT_TRUE(refus.has_value());
    // rfind from position 0 can match only at the start, so this checks how the message begins.
    EXPECT_EQ(refus->texte_message.rfind(U"Le réglage n'a pas été enregistré : le nom de la police choisie fait "
                                         U"10\u00A0001 octets",
                                         0),
              0u);
    EXPECT_EQ(essai::octets_fichier(dossier.fichier()), avant);
    // Comes after the file comparison, because this write succeeds and changes the file.
    EXPECT_FALSE(ecrire_police(d.base, zone_texte::ref, {de_taille(10'000), 12, false, false}).has_value());
}

// The save counts what the file will hold.
TEST(LimiteChamp, OctetsCommeEcrits) {
    // Both sides of each change of length in UTF-8: U+007F takes 1 byte and U+0080 takes 2, U+07FF
    // 2 and U+0800 3, U+FFFF 3 and U+10000 4. The text "é€🦊" mixes them, 2 + 3 + 4 = 9 bytes.
    for (const texte& t : {texte(), texte(U"A"), texte(U"é€🦊"), texte(1, U'\u007F'), texte(1, U'\u0080'),
                           texte(1, U'\u07FF'), texte(1, U'\u0800'), texte(1, U'\uFFFF'), texte(1, U'\U00010000'),
                           texte(1, U'\U0010FFFF')})
        EXPECT_EQ(octets_utf8(t), en_utf8(t).size()) << en_utf8(t);
    // Surrogates and values past U+10FFFF have no UTF-8 form; each is written as U+FFFD, the bytes
    // EF BF BD, and must count as 3, or the bound would be measured on a different text from the
    // one stored.
    for (const char32_t invalide : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_EQ(en_utf8(texte(1, invalide)), "\xEF\xBF\xBD");
        EXPECT_EQ(octets_utf8(texte(1, invalide)), 3u);
    }
}

}  // namespace
}  // namespace vorel
