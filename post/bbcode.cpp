/*
 * Turns numbers and texts into BBCode fragments, each returned as a new text with no state kept.
 */
#include "bbcode.h"

#include <string>

namespace vorel::bbcode {

texte en_chiffres(long long nombre) {
    const std::string chiffres = std::to_string(nombre);
    // to_string gives only ASCII digits and a minus sign, so each char widens to its own code
    // point.
    return texte(chiffres.begin(), chiffres.end());
}

texte sans_balise(const texte& t) {
    texte neutre;
    neutre.reserve(t.size());
    for (const char32_t c : t) {
        neutre += c;
        if (c == U'[') neutre += U'\u2060';
    }
    return neutre;
}

texte rouge_gras(const texte& t) { return U"[b][color=#FF0000]" + t + U"[/color][/b]"; }

}  // namespace vorel::bbcode
