// A forum post as the forum shows it: the HTML of the preview.
#include <gtest/gtest.h>

#include "post/rendu_forum.h"

namespace vorel {
namespace {

struct cas_rendu {
    const char* nom;
    texte bbcode;
    texte html;  // inside the block that keeps spaces
};

const cas_rendu rendus[] = {
    {"texte_seul", U"A  B", U"A  B"},
    {"lignes", U"A\r\nB\rC\nD\r\n", U"A<br/>B<br/>C<br/>D<br/>"},
    {"compte_rouge_gras", U"[b][color=#FF0000]5[/color][/b] lettres",
     U"<b><span style=\"color:#FF0000\">5</span></b> lettres"},
    {"chasse_fixe_et_taille", U"[font=Courier New][size=5]L* CHAT[/size][/font]",
     U"<span style=\"font-family:'Courier New'\"><span style=\"font-size:18pt\">L* CHAT</span></span>"},
    {"casse_des_balises", U"[B]x[/b][COLOR=red]y[/Color]", U"<b>x</b><span style=\"color:red\">y</span>"},
    // What the forum does not take stays as written.
    {"non_fermee", U"[b]x", U"[b]x"},
    // A closing tag pairs with the tag opened last, or with none.
    {"croisees", U"[b][i]x[/b][/i]", U"[b]<i>x[/b]</i>"},
    {"fermante_seule", U"x[/b]", U"x[/b]"},
    {"inconnue", U"[quote]x[/quote]", U"[quote]x[/quote]"},
    {"valeurs_refusees", U"[color=#F00\"]x[/color][size=9]y[/size][b=1]z[/b]",
     U"[color=#F00&quot;]x[/color][size=9]y[/size][b=1]z[/b]"},
    {"nom_neutralise", U"[\u2060i]Bob[\u2060/b]", U"[\u2060i]Bob[\u2060/b]"},
    {"html_echappe", U"<b>&amp;</b> \"", U"&lt;b&gt;&amp;amp;&lt;/b&gt; &quot;"},
    {"crochet_sans_fin", U"[b", U"[b"},
};

class RenduForum : public testing::TestWithParam<cas_rendu> {};

TEST_P(RenduForum, EstExact) {
    EXPECT_EQ(rendu_html(GetParam().bbcode), U"<div style=\"white-space:pre-wrap\">" + GetParam().html + U"</div>");
}

INSTANTIATE_TEST_SUITE_P(Rendu, RenduForum, testing::ValuesIn(rendus),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vorel
