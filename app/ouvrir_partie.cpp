/*
 * Chains the start of a game: the store fills a local state, the game in progress takes that
 * state, the base and the restored journal by move, the recovery offer runs on it, and the window
 * is built last.
 */
#include "ouvrir_partie.h"

#include "jeu/messages_base.h"
#include "jeu/partie_en_cours.h"
#include "jeu/recuperation_partie.h"
#include "store/demarrer_programme.h"
#include "ui/proposer_reprise.h"

namespace vorel {

std::variant<std::unique_ptr<fenetre_principale>, message> ouvrir_partie(
    const std::filesystem::path& dossier_partie, std::function<void()> terminer,
    std::unique_ptr<selecteur_apparence> selecteur) {
    etat_partie etat;
    auto demarre = demarrer_programme(dossier_partie, etat);
    // Returns before anything is allocated, so a failed start leaves no game or window behind.
    if (const auto* erreur = std::get_if<erreur_base>(&demarre)) return message_demarrage(*erreur);
    // A reference into `demarre`: the base and journal are moved out below, while `apparence`
    // stays there to be read for the window.
    demarrage& d = std::get<demarrage>(demarre);
    auto* partie = new partie_en_cours(std::move(etat), std::move(d.base), std::move(d.journal_restaure), nullptr);
    const bool reprise = reprendre_au_demarrage(*partie, proposer_reprise);
    auto* recuperation = new recuperation_partie(*partie, reprise, partie);
    return std::make_unique<fenetre_principale>(partie, recuperation, d.apparence, std::move(terminer),
                                                std::move(selecteur));
}

}  // namespace vorel
