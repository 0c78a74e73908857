/*
 * Turns an accepted check into a packed record, and plays that record backwards or forwards on the
 * game. jouer_verification copies the state, runs the check on the live game and builds the record
 * from both; annuler_verification and retablir_verification later unpack it over the game. A value
 * left out of the record stands for one that can be derived, so the constructor and the readers
 * avant() and apres() must derive it in the same way, or undo and redo would give back another
 * state.
 */
#include "verification_faite.h"

#include "alphabet_jeu.h"

namespace vorel {

namespace {

// Seven bits a byte, the high bit saying that more follow: a French letter
// takes one or two bytes, and any char32_t at all comes back as it was.
std::string compacter(const texte& t) {
    std::string s;
    s.reserve(t.size() + t.size() / 8);
    for (char32_t c : t) {
        // Low bits go first: É (0xC9) becomes the bytes 0xC9 0x01. U+0000 still takes one byte, so
        // no character vanishes.
        while (c >= 0x80) {
            s.push_back(static_cast<char>(0x80 | (c & 0x7F)));
            c >>= 7;
        }
        s.push_back(static_cast<char>(c));
    }
    return s;
}

// Reverses compacter: 0xC9 0x01 gives 0x49, then 0x01 shifted by 7 adds 0x80, which makes 0xC9
// again. Only a byte below 0x80 ends a character.
texte developper(const std::string& s) {
    texte t;
    t.reserve(s.size());
    char32_t c = 0;
    int decalage = 0;
    for (const char octet : s) {
        const auto b = static_cast<unsigned char>(octet);
        c |= static_cast<char32_t>(b & 0x7F) << decalage;
        if (b & 0x80) {
            decalage += 7;
            continue;
        }
        t.push_back(c);
        c = 0;
        decalage = 0;
    }
    return t;
}

// No value means "equal to the reference", which the reader must then supply; an empty text that
// differs is kept as an empty string, so the two cases stay apart.
std::optional<std::string> sauf_si_egal(const texte& t, const texte& reference) {
    if (t == reference) return std::nullopt;
    return compacter(t);
}

}  // namespace

verification_faite::verification_faite(const etat_verification& avant, const etat_partie& apres)
    : proposition_(compacter(apres.propal)),
      soluce_apres_(compacter(apres.instantane.soluce)),
      lettres_avant_(compacter(avant.lettres)),
      lettres_apres_(sauf_si_egal(apres.instantane.lettres, lister_lettres(apres.compteurs, ordre_recompte))),
      trouvees_avant_(avant.lettres_trouvees),
      restantes_avant_(avant.lettres_restantes),
      trouvees_apres_(apres.instantane.lettres_trouvees),
      restantes_apres_(apres.instantane.lettres_restantes),
      erreur_mots_avant_(avant.erreur_mots),
      compteurs_avant_(avant.compteurs),
      compteurs_apres_(apres.compteurs),
      instantane_soluce_(sauf_si_egal(avant.instantane.soluce, avant.soluce)),
      instantane_lettres_(sauf_si_egal(avant.instantane.lettres, avant.lettres)),
      instantane_trouvees_(avant.instantane.lettres_trouvees),
      instantane_restantes_(avant.instantane.lettres_restantes) {
    // A check only turns "*" into letters, within the 600 characters of a
    // proposal; anything else keeps the found text before it whole.
    const texte& soluce_apres = apres.instantane.soluce;
    // Sizes are compared first because the loop indexes both texts with the same i. From "*A*" to
    // "LA*" it records position 0 alone.
    bool revelation = avant.soluce.size() == soluce_apres.size();
    for (std::size_t i = 0; revelation && i < soluce_apres.size(); ++i) {
        if (avant.soluce[i] == soluce_apres[i]) continue;
        revelation = avant.soluce[i] == U'*' && i < taille_maximale;
        revelees_.push_back(static_cast<std::uint16_t>(i));
    }
    if (!revelation) {
        // The loop has also pushed the position that failed the test.
        revelees_.clear();
        soluce_avant_ = compacter(avant.soluce);
    }
    revelees_.shrink_to_fit();
}

etat_verification verification_faite::avant() const {
    texte soluce = soluce_avant_ ? developper(*soluce_avant_) : developper(soluce_apres_);
    if (!soluce_avant_)
        for (const std::uint16_t i : revelees_) soluce[i] = U'*';
    texte lettres = developper(lettres_avant_);
    // Built before the moves below, since it may copy soluce and lettres.
    instantane precedent{instantane_soluce_ ? developper(*instantane_soluce_) : soluce,
                         instantane_lettres_ ? developper(*instantane_lettres_) : lettres, instantane_trouvees_,
                         instantane_restantes_};
    return {std::move(soluce),    std::move(lettres),  trouvees_avant_, restantes_avant_,
            std::move(precedent), erreur_mots_avant_, compteurs_avant_};
}

instantane verification_faite::apres() const {
    return {developper(soluce_apres_),
            lettres_apres_ ? developper(*lettres_apres_) : lister_lettres(compteurs_apres_, ordre_recompte),
            trouvees_apres_, restantes_apres_};
}

texte verification_faite::proposition() const { return developper(proposition_); }

verification_jouee jouer_verification(etat_partie& etat) {
    // Copies the base part only, before the check changes etat in place.
    const etat_verification avant = etat;
    verification_jouee jouee{verifier_proposition(etat), std::nullopt};
    if (!jouee.resultat.refus && !jouee.resultat.ecart_trouve) jouee.faite = verification_faite(avant, etat);
    return jouee;
}

void annuler_verification(etat_partie& etat, const verification_faite& v) {
    // The proposal lies outside the part assigned here, so it is put back separately.
    static_cast<etat_verification&>(etat) = v.avant();
    etat.propal = v.proposition();
    partie_modifiee(etat);
}

void retablir_verification(etat_partie& etat, const verification_faite& v) {
    instantane apres = v.apres();
    // The snapshot supplies the shown values too; the word error is false because
    // jouer_verification records no check that found a mismatch.
    static_cast<etat_verification&>(etat) = {apres.soluce,           apres.lettres, apres.lettres_trouvees,
                                             apres.lettres_restantes, apres,         false,
                                             v.compteurs_apres()};
    etat.propal = v.proposition();
    partie_modifiee(etat);
}

}  // namespace vorel
