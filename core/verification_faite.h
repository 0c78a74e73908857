#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "etat_partie.h"
#include "verifier_proposition.h"
#include "texte.h"

namespace vorel {

// One accepted check, as its undo and its redo need it, each value once and
// packed: what the check revealed rather than the found text twice, the
// letters after it recomputed from the counters, the snapshot before it only
// where it differs from the shown values. Every value comes back exactly.
class verification_faite {
public:
    verification_faite() = default;
    // The game just before the check, and the game the accepted check left.
    verification_faite(const etat_verification& avant, const etat_partie& apres);

    etat_verification avant() const;
    // The shown values and the snapshot after the check.
    instantane apres() const;
    compteurs_lettres compteurs_apres() const { return compteurs_apres_; }
    // As checked (the apostrophe rule applied): undone, the area holds it
    // again, ready to be corrected; redone, it is the proposal that was checked.
    texte proposition() const;

private:
    std::string proposition_;
    std::string soluce_apres_;
    // Positions of the found text that the check revealed: "*" before it.
    std::vector<std::uint16_t> revelees_;
    std::optional<std::string> soluce_avant_;  // only when not the found text less what was revealed
    std::string lettres_avant_;
    std::optional<std::string> lettres_apres_;  // only when not the counters' own list
    int trouvees_avant_ = 0, restantes_avant_ = 0, trouvees_apres_ = 0, restantes_apres_ = 0;
    bool erreur_mots_avant_ = false;
    compteurs_lettres compteurs_avant_{}, compteurs_apres_{};
    // The snapshot before the check, where it differs from the shown values.
    std::optional<std::string> instantane_soluce_, instantane_lettres_;
    int instantane_trouvees_ = 0, instantane_restantes_ = 0;
};

struct verification_jouee {
    resultat_verification resultat;
    // Only a check that was neither refused nor stopped by a word mismatch
    // is undone.
    std::optional<verification_faite> faite;
};

// The "Générer" operation (verifier_proposition) with its record.
verification_jouee jouer_verification(etat_partie& etat);

// Puts the game back as it stood before the check, the proposal as checked;
// ref is left as it is. The game no longer counts as saved.
void annuler_verification(etat_partie& etat, const verification_faite& v);

// Brings the check back; ref is left as it is. The game no longer counts as saved.
void retablir_verification(etat_partie& etat, const verification_faite& v);

}  // namespace vorel
