// The BBCode post, byte for byte in both forms.
#include <gtest/gtest.h>

#include "post/message_forum.h"

namespace vorel {
namespace {

// The counts and the remaining letters are given directly, not worked out from the found text, so
// a case may combine values no real game would: "gagne" has 2 found for six visible letters.
struct cas_message {
    const char* nom;
    texte soluce;
    int trouvees;
    int restantes;
    texte lettres;
    texte attendu;
};

class MessageForum : public testing::TestWithParam<cas_message> {};

TEST_P(MessageForum, est_exact) {
    const auto& cas = GetParam();
    EXPECT_EQ(message_forum(cas.soluce, cas.trouvees, cas.restantes, cas.lettres), cas.attendu);
}

// The remaining count picks the form. Above 0, the post gives both counts and the letters to
// place, with "lettres" even for 1. At 0, an empty line and the winning text replace them and the
// found count is not shown, even when the found text is empty. Brackets and line breaks in the
// texts pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cas, MessageForum,
    testing::Values(
        cas_message{"lettres_restantes", U"L* CHAT", 5, 1, U"E ",
                    U"[font=Courier New][size=5]L* CHAT[/size][/font]\r\n"
                    U"[b][color=#FF0000]5[/color][/b] lettre(s) trouvée(s). \r\n"
                    U"[b][color=#FF0000]1[/color][/b] lettres à placer \r\n"
                    U"[font=Courier New][size=5][color=#4132F5]E [/color][/size][/font]\r\n"},
        cas_message{"gagne", U"LE CHAT", 2, 0, U"",
                    U"[font=Courier New][size=5]LE CHAT[/size][/font]\r\n"
                    U"\r\n"
                    U"[b][color=#FF0000]Bravo, c'est gagné ![/color][/b]\r\n"},
        cas_message{"sans_partie", U"", 0, 0, U"",
                    U"[font=Courier New][size=5][/size][/font]\r\n\r\n"
                    U"[b][color=#FF0000]Bravo, c'est gagné ![/color][/b]\r\n"},
        cas_message{"saut_de_ligne_et_crochets", U"*\r\n[b]", 0, 12, U"[E] ",
                    U"[font=Courier New][size=5]*\r\n[b][/size][/font]\r\n"
                    U"[b][color=#FF0000]0[/color][/b] lettre(s) trouvée(s). \r\n"
                    U"[b][color=#FF0000]12[/color][/b] lettres à placer \r\n"
                    U"[font=Courier New][size=5][color=#4132F5][E] [/color][/size][/font]\r\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
