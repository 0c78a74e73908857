/*
 * Turns BBCode into HTML in three steps: cut the message into text and tags, pair the tags with a
 * stack, then write each piece. lire_balise decides what reads as a tag, and a piece keeps its
 * source text so that a tag without its pair can still be shown as typed. Only paired tags become
 * HTML; everything else goes through ajouter_echappe.
 */
#include "rendu_forum.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vorel {

namespace {

struct balise {
    texte nom;     // lower case: "b", "color"…
    texte valeur;  // after "=", for color, font and size
    bool fermante = false;
};

bool est_lettre_ascii(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool est_chiffre(char32_t c) { return c >= U'0' && c <= U'9'; }

char32_t minuscule_ascii(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// ouverture_html puts the value into a style attribute without escaping it, so the characters
// admitted here must stay free of quotes, "&", "<", ">" and ";".
bool valeur_admise(const texte& nom, const texte& v) {
    if (v.empty()) return false;
    if (nom == U"color") {
        // The "#" counts in the length: "#F00" has 4 characters and "#FF0000" has 7.
        if (v[0] == U'#')
            return (v.size() == 7 || v.size() == 4) &&
                   std::all_of(v.begin() + 1, v.end(), [](char32_t c) {
                       return est_chiffre(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
                   });
        return std::all_of(v.begin(), v.end(), est_lettre_ascii);
    }
    if (nom == U"font")
        return std::all_of(v.begin(), v.end(),
                           [](char32_t c) { return est_lettre_ascii(c) || est_chiffre(c) || c == U' ' || c == U'-'; });
    if (nom == U"size") return v.size() == 1 && v[0] >= U'1' && v[0] <= U'7';
    return false;
}

// The tag written from position `i` (on a "["), and its length.
std::optional<std::pair<balise, std::size_t>> lire_balise(const texte& t, std::size_t i) {
    const std::size_t fin = t.find(U']', i);
    if (fin == texte::npos) return std::nullopt;
    texte dedans = t.substr(i + 1, fin - i - 1);
    balise b;
    if (!dedans.empty() && dedans[0] == U'/') {
        b.fermante = true;
        dedans.erase(0, 1);
    }
    const std::size_t egal = dedans.find(U'=');
    // Without "=", egal is npos and the name is all that is left.
    b.nom = dedans.substr(0, egal);
    for (char32_t& c : b.nom) c = minuscule_ascii(c);
    const bool simple = b.nom == U"b" || b.nom == U"i" || b.nom == U"u";
    const bool a_valeur = b.nom == U"color" || b.nom == U"font" || b.nom == U"size";
    if (!simple && !a_valeur) return std::nullopt;
    if (egal != texte::npos) {
        // A closing tag takes no value, nor do b, i and u: "[/color=red]" and "[b=1]" stay text.
        if (b.fermante || simple) return std::nullopt;
        b.valeur = dedans.substr(egal + 1);
        if (!valeur_admise(b.nom, b.valeur)) return std::nullopt;
    } else if (a_valeur && !b.fermante) {
        // color, font and size need a value to open: "[color]" alone is text.
        return std::nullopt;
    }
    // The length covers both brackets: for "[b]" at position 0, fin is 2 and the length 3.
    return std::pair{b, fin - i + 1};
}

texte ouverture_html(const balise& b) {
    if (b.nom == U"b") return U"<b>";
    if (b.nom == U"i") return U"<i>";
    if (b.nom == U"u") return U"<u>";
    if (b.nom == U"color") return U"<span style=\"color:" + b.valeur + U"\">";
    if (b.nom == U"font") return U"<span style=\"font-family:'" + b.valeur + U"'\">";
    // The forum's seven sizes, as a browser shows them.
    static const char32_t* const tailles[] = {U"8", U"10", U"12", U"14", U"18", U"24", U"36"};
    // valeur_admise has left one digit from 1 to 7, so the index stays in the table: "5" gives
    // index 4, 18pt.
    return texte(U"<span style=\"font-size:") + tailles[b.valeur[0] - U'1'] + U"pt\">";
}

texte fermeture_html(const balise& b) {
    if (b.nom == U"b") return U"</b>";
    if (b.nom == U"i") return U"</i>";
    if (b.nom == U"u") return U"</u>";
    // color, font and size all open a span, so they close alike.
    return U"</span>";
}

void ajouter_echappe(texte& html, const texte& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (c == U'&') html += U"&amp;";
        else if (c == U'<') html += U"&lt;";
        else if (c == U'>') html += U"&gt;";
        else if (c == U'"') html += U"&quot;";
        else if (c == U'\r' || c == U'\n') {
            html += U"<br/>";
            // CR LF is one line break, so its LF is skipped; a lone CR or LF gives one as well.
            if (c == U'\r' && i + 1 < t.size() && t[i + 1] == U'\n') ++i;
        } else html += c;
    }
}

struct morceau {
    texte brut;                    // as written
    std::optional<balise> etiquette;  // a tag, until it turns out unmatched
};

}  // namespace

texte rendu_html(const texte& bbcode) {
    // Cut into text and tags, then pair each closing tag with the tag open
    // last: a tag left without its pair is text.
    std::vector<morceau> morceaux;
    texte courant;
    for (std::size_t i = 0; i < bbcode.size();) {
        if (bbcode[i] == U'[') {
            // A "[" that starts no tag is kept as text and reading resumes just after it, so in
            // "[[b]" the second bracket still opens a tag.
            if (auto lue = lire_balise(bbcode, i)) {
                if (!courant.empty()) morceaux.push_back({std::move(courant), std::nullopt});
                // A moved-from string has no promised content, so it is emptied before it is used
                // again.
                courant.clear();
                morceaux.push_back({bbcode.substr(i, lue->second), lue->first});
                i += lue->second;
                continue;
            }
        }
        courant += bbcode[i++];
    }
    if (!courant.empty()) morceaux.push_back({std::move(courant), std::nullopt});

    // Indices of the opening tags still waiting for their pair, the innermost last.
    std::vector<std::size_t> ouvertes;
    std::vector<bool> appariee(morceaux.size(), false);
    for (std::size_t k = 0; k < morceaux.size(); ++k) {
        const auto& e = morceaux[k].etiquette;
        if (!e) continue;
        if (!e->fermante) {
            // A closing tag that does not match the innermost open one is skipped and removes
            // nothing from the stack. In "[b][i]x[/b][/i]", only the two i tags pair, and "[b]"
            // and "[/b]" show as text. The paired tags are therefore always properly nested.
            ouvertes.push_back(k);
        } else if (!ouvertes.empty() && morceaux[ouvertes.back()].etiquette->nom == e->nom) {
            appariee[ouvertes.back()] = appariee[k] = true;
            ouvertes.pop_back();
        }
    }

    // pre-wrap keeps runs of spaces, which HTML would otherwise show as one.
    texte html = U"<div style=\"white-space:pre-wrap\">";
    for (std::size_t k = 0; k < morceaux.size(); ++k) {
        const morceau& m = morceaux[k];
        // Text pieces are never marked as paired, so the branches below can read etiquette without
        // testing it.
        if (!appariee[k]) ajouter_echappe(html, m.brut);
        else if (m.etiquette->fermante) html += fermeture_html(*m.etiquette);
        else html += ouverture_html(*m.etiquette);
    }
    return html + U"</div>";
}

}  // namespace vorel
