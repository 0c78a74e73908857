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

}  // namespace
}  // namespace vorel
