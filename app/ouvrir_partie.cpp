#include "ouvrir_partie.h"

#include "jeu/messages_base.h"
#include "jeu/partie_en_cours.h"
#include "store/demarrer_programme.h"
#include "ui/recuperation_partie.h"

namespace vorel {

std::variant<std::unique_ptr<fenetre_principale>, message> ouvrir_partie(
    const std::filesystem::path& dossier_partie, std::function<void()> terminer,
    std::unique_ptr<selecteur_apparence> selecteur) {
    etat_partie etat;
    auto demarre = demarrer_programme(dossier_partie, etat);
    if (const auto* erreur = std::get_if<erreur_base>(&demarre)) return message_demarrage(*erreur);
    demarrage& d = std::get<demarrage>(demarre);
    reprise_partie reprise = proposer_reprise(d.base, d.journal_restaure.entrees, etat);
    auto* partie = new partie_en_cours(std::move(etat), std::move(d.base), std::move(d.journal_restaure), nullptr);
    return std::make_unique<fenetre_principale>(partie, d.apparence, std::move(reprise), std::move(terminer),
                                                std::move(selecteur));
}

}  // namespace vorel
