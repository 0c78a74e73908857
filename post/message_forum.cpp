#include "message_forum.h"

namespace vorel {

namespace {

texte en_chiffres(int nombre) {
    const std::string chiffres = std::to_string(nombre);
    return texte(chiffres.begin(), chiffres.end());
}

}  // namespace

texte message_forum(const texte& soluce, int lettres_trouvees, int lettres_restantes,
                    const texte& lettres) {
    constexpr char32_t fin_ligne[] = U"\r\n";
    texte message = U"[font=Courier New][size=5]" + soluce + U"[/size][/font]" + fin_ligne;
    if (lettres_restantes != 0) {
        message += U"[b][color=#FF0000]" + en_chiffres(lettres_trouvees) +
                   U"[/color][/b] lettre(s) trouvée(s). " + fin_ligne;
        message += U"[b][color=#FF0000]" + en_chiffres(lettres_restantes) +
                   U"[/color][/b] lettres à placer " + fin_ligne;
        message += U"[font=Courier New][size=5][color=#4132F5]" + lettres +
                   U"[/color][/size][/font]" + fin_ligne;
    } else {
        message += fin_ligne;
        message += U"[b][color=#FF0000]Bravo, c'est gagné ![/color][/b]";
        message += fin_ligne;
    }
    return message;
}

}  // namespace vorel
