// The game file's texts read straight from UTF-8 must give, code point for
// code point, what Qt's decoder gives, on good and bad bytes alike.
#include <ostream>

#include <gtest/gtest.h>

#include <QStringDecoder>

#include "core/texte_qt.h"
#include "store/base_sqlite.h"

namespace vorel {
namespace {

texte selon_qt(std::string_view octets) {
    QStringDecoder decodeur(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return QString(decodeur(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())))).toStdU32String();
}

class octets_lus : public testing::TestWithParam<std::string> {};

TEST_P(octets_lus, CommeQt) { EXPECT_EQ(depuis_utf8(GetParam()), selon_qt(GetParam())); }

// The journal keeps a file's bytes as they are only when they say the same
// characters: its bytes, its characters, its length and the window's text agree.
TEST_P(octets_lus, TexteUtf8DitLesMemesCaracteres) {
    const texte_utf8 t = texte_utf8::depuis_octets(GetParam());
    const texte attendu = selon_qt(GetParam());
    EXPECT_EQ(t.en_texte(), attendu);
    EXPECT_EQ(t.longueur(), attendu.size());
    EXPECT_EQ(t.octets(), en_utf8(attendu));
    EXPECT_EQ(t, texte_utf8(attendu));
    EXPECT_EQ(vers_qstring_utf8(t), vers_qstring(attendu));
    EXPECT_EQ(utf8_bien_forme(GetParam()), t.octets() == GetParam());
    // Judged when first read, whichever way it is first read, a copy too.
    const texte_utf8 lu = texte_utf8::depuis_octets(GetParam());
    const texte_utf8 copie = lu;
    EXPECT_EQ(lu.longueur(), attendu.size());
    EXPECT_EQ(copie, texte_utf8(attendu));
    EXPECT_EQ(lu.empty(), attendu.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, octets_lus,
    testing::Values(std::string(), std::string("LE CHAT"), std::string("PRÈS DE L'ÉTANG, Œ"),
                    std::string("\xF0\x9F\x98\x80 emoji"), std::string("A\0B", 3),
                    std::string("\xEF\xBB\xBF" "A"), std::string("A\xEF\xBB\xBF" "B"),  // byte-order marks
                    std::string("A\xFF" "B"), std::string("\x80"), std::string("A\xC3"),  // bad, cut short
                    std::string("\xC0\x80"), std::string("\xE0\x80\x80"),                 // overlong
                    std::string("\xED\xA0\x80"),                                           // a surrogate
                    std::string("\xF4\x90\x80\x80"), std::string("\xF8\x88\x80\x80\x80"),  // past U+10FFFF
                    std::string("\xE2\x82" "A"), std::string("\xEF\xBF\xBD")));

// A sequence placed after an ASCII run of every length, so that it meets
// each position within the validator's blocks and the block edges (8, 16, 64
// bytes, and a last block that overlaps the one before), followed by ASCII
// of a few lengths: judged as Qt's decoder judges it, the bytes are well
// formed when it gives back every character as it was.
struct sequence_nommee {
    const char* nom;
    std::string octets;
};

void PrintTo(const sequence_nommee& s, std::ostream* os) { *os << s.nom; }

class sequence_placee : public testing::TestWithParam<sequence_nommee> {};

TEST_P(sequence_placee, JugeeCommeQtAChaquePlace) {
    for (std::size_t avant = 0; avant <= 140; ++avant) {
        for (const std::size_t apres : {0, 1, 7, 63}) {
            const std::string octets = std::string(avant, 'a') + GetParam().octets + std::string(apres, 'b');
            SCOPED_TRACE(testing::Message() << avant << " octets avant, " << apres << " après");
            ASSERT_EQ(utf8_bien_forme(octets), en_utf8(selon_qt(octets)) == octets);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, sequence_placee,
    testing::Values(sequence_nommee{"e_accent", "\xC3\xA9"}, sequence_nommee{"euro", "\xE2\x82\xAC"},
                    sequence_nommee{"emoji", "\xF0\x9F\x98\x80"}, sequence_nommee{"maximum", "\xF4\x8F\xBF\xBF"},
                    sequence_nommee{"bom", "\xEF\xBB\xBF"}, sequence_nommee{"d7ff", "\xED\x9F\xBF"},
                    sequence_nommee{"e000", "\xEE\x80\x80"}, sequence_nommee{"accents_colles", "\xC3\xA9\xC3\xA8\xE2\x80\x99\xC3\xA0"},
                    sequence_nommee{"apres_maximum", "\xF4\x90\x80\x80"}, sequence_nommee{"f5", "\xF5\x80\x80\x80"},
                    sequence_nommee{"surrogate_haut", "\xED\xA0\x80"}, sequence_nommee{"surrogate_bas", "\xED\xBF\xBF"},
                    sequence_nommee{"trop_long_2", "\xC0\x80"}, sequence_nommee{"trop_long_2_c1", "\xC1\xBF"},
                    sequence_nommee{"trop_long_3", "\xE0\x9F\xBF"}, sequence_nommee{"trop_long_4", "\xF0\x8F\xBF\xBF"},
                    sequence_nommee{"suite_seule", "\x80"}, sequence_nommee{"deux_suites", "\xC3\xA9\xA9"},
                    sequence_nommee{"ff", "\xFF"}, sequence_nommee{"coupe_2", "\xC3"},
                    sequence_nommee{"coupe_3", "\xE2\x82"}, sequence_nommee{"coupe_4", "\xF0\x9F\x98"},
                    sequence_nommee{"suivi_d_ascii", "\xC3" "A"}, sequence_nommee{"suivi_d_un_autre", "\xE2\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Bad bytes go through Qt's decoder: a byte-order mark before them, or a
// character outside the BMP, is kept as the character it is.
struct octets_attendus {
    std::string octets;
    texte attendu;
};

void PrintTo(const octets_attendus& o, std::ostream* os) {
    for (const unsigned char c : o.octets) *os << std::hex << std::uppercase << int(c) << ' ';
}

class octets_mal_formes : public testing::TestWithParam<octets_attendus> {};

TEST_P(octets_mal_formes, GardentChaqueCaractere) { EXPECT_EQ(depuis_utf8(GetParam().octets), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(
    Utf8, octets_mal_formes,
    testing::Values(octets_attendus{"\xEF\xBB\xBF\xFF", U"\uFEFF\uFFFD"},
                    octets_attendus{"\xEF\xBB\xBF" "A\xC3", U"\uFEFFA\uFFFD"},
                    octets_attendus{"\xEF\xBB\xBF\xEF\xBB\xBF\x80", U"\uFEFF\uFEFF\uFFFD"},
                    octets_attendus{"\xF0\x9F\xA6\x8A\xFF", U"\U0001F98A\uFFFD"}));

// What is written reads back as it was, for every text an area can hold.
TEST(Utf8, RelitCeQuiEstEcrit) {
    for (const texte& t : {texte(), texte(U"\xFEFF" U"ÀÇÉÈÊŒÜ ß"), texte(U"\U0001F600\x7F\x80\x7FF\x800\xFFFF\x10000\x10FFFF")})
        EXPECT_EQ(depuis_utf8(en_utf8(t)), t);
}

// A character that is not ASCII (of each UTF-8 length, a surrogate written
// as U+FFFD, several in a row) after an ASCII run of every length, so that it
// meets each place within the writer's blocks of eight and sixteen, then
// ASCII of a few lengths: written as each of its characters alone is
// written, into room for exactly its bytes (en_utf8) or for four bytes a
// character (ecrire_utf8).
TEST(Utf8, EcritChaqueCaractereAChaquePlace) {
    const texte hors_ascii[] = {U"é",  U"€", U"\U0001F600", texte(1, char32_t{0xD800}),
                                U"ÉÈÊ", U"é€\U0001F600é"};
    for (const texte& milieu : hors_ascii) {
        for (std::size_t avant = 0; avant <= 33; ++avant) {
            for (const std::size_t apres : {0, 1, 7, 8, 9, 16, 17}) {
                const texte t = texte(avant, U'A') + milieu + texte(apres, U'z');
                std::string attendu;
                for (const char32_t c : t) attendu += en_utf8(texte(1, c));
                EXPECT_EQ(en_utf8(t), attendu) << avant << " " << apres;
                std::string place(4 * t.size() + 1, '\0');
                place.resize(ecrire_utf8(t, place.data()));
                EXPECT_EQ(place, attendu) << avant << " " << apres;
            }
        }
    }
}

}  // namespace
}  // namespace vorel
