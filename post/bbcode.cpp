#include "bbcode.h"

#include <string>

namespace vorel::bbcode {

texte en_chiffres(long long nombre) {
    const std::string chiffres = std::to_string(nombre);
    return texte(chiffres.begin(), chiffres.end());
}

texte rouge_gras(const texte& t) { return U"[b][color=#FF0000]" + t + U"[/color][/b]"; }

}  // namespace vorel::bbcode
