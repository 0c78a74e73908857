#include "verifier_mots.h"

#include "proposition.h"

namespace vorel {

bool retirer_espaces_apres_apostrophes(texte& propal) {
    // Compacted in place: most proposals have nothing to remove.
    std::size_t ecrit = 0;
    for (std::size_t lu = 0; lu < propal.size(); ++lu) {
        const char32_t c = propal[lu];
        propal[ecrit++] = c;
        // Only one space goes; the character after it is examined in turn.
        if ((c == U'\'' || c == U'’') && lu + 1 < propal.size() && propal[lu + 1] == U' ') ++lu;
    }
    const bool modifiee = ecrit != propal.size();
    propal.resize(ecrit);
    return modifiee;
}

namespace {

std::size_t passer_mot(const texte& t, std::size_t position) {
    while (position < t.size() && est_caractere_valide(t[position])) ++position;
    return position;
}

}  // namespace

bool verifier_mots(etat_partie& etat) {
    if (texte propal = etat.propal; retirer_espaces_apres_apostrophes(propal)) {
        remplacer_proposition(etat, std::move(propal));
    }
    const texte& soluce = etat.soluce;
    const texte& propose = etat.propal;
    const auto caractere_de_mot = [](const texte& t, std::size_t i) {
        return i < t.size() && est_caractere_valide(t[i]);
    };
    etat.ecart_mots.mot_trouve.clear();
    etat.ecart_mots.mot_propose.clear();

    // Positions from 0 here; the check ends only when a word would start at the
    // proposal's end exactly, or past the found text's end.
    std::size_t f = 0;
    std::size_t p = 0;
    int numero = 1;
    while (f != propose.size() && f < soluce.size()) {
        if (!caractere_de_mot(soluce, f)) {
            // No found word here: the proposal's word at this place is passed over.
            p = passer_mot(propose, p);
        } else {
            // Both words side by side: their lengths agree when they end together.
            const std::size_t debut_soluce = f;
            const std::size_t debut_propose = p;
            while (caractere_de_mot(soluce, f) && caractere_de_mot(propose, p)) {
                ++f;
                ++p;
            }
            if (caractere_de_mot(soluce, f) || caractere_de_mot(propose, p)) {
                f = passer_mot(soluce, f);
                p = passer_mot(propose, p);
                // A proposal word past the proposal's end is empty.
                etat.ecart_mots = {soluce.substr(debut_soluce, f - debut_soluce),
                                   propose.substr(std::min(debut_propose, propose.size()), p - debut_propose),
                                   numero, static_cast<int>(debut_propose) + 1};
                etat.erreur_mots = true;
                return true;
            }
            ++numero;
        }
        // Each separator of the found text stands against one character of the proposal.
        ++f;
        ++p;
    }
    return false;
}

}  // namespace vorel
