#pragma once

#include <stdexcept>
#include <variant>

#include "jeu/messages_base.h"
#include "store/base_sqlite.h"
#include "store/demarrer_programme.h"
#include "store/journal_base.h"

namespace vorel::essai {

// What the program holds once started: the open store, the settings and
// the saved journal.
struct demarrage_lu : demarrage {
    vorel::journal journal;
};

// Start-up in a test that needs it to succeed: a failure throws with the
// message it would show, so the test stops there.
inline demarrage_lu demarrer(const std::filesystem::path& dossier, etat_partie& etat) {
    auto d = demarrer_programme(dossier, etat);
    if (auto* erreur = std::get_if<erreur_base>(&d))
        throw std::runtime_error(en_utf8(message_demarrage(*erreur).texte_message));
    demarrage_lu lu{std::move(std::get<demarrage>(d)), {}};
    lu.journal = lu.journal_restaure.entrees;
    return lu;
}

// A refusal of the store as the user reads it, worded by `dire`.
inline std::optional<message> en_message(const std::optional<erreur_base>& refus,
                                         message (*dire)(const erreur_base&) = message_enregistrement) {
    if (!refus) return std::nullopt;
    return dire(*refus);
}

}  // namespace vorel::essai
