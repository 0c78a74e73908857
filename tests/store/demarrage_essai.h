#pragma once

#include <stdexcept>
#include <variant>

#include "store/base_sqlite.h"
#include "store/demarrer_programme.h"

namespace vorel::essai {

// Start-up in a test that needs it to succeed: a failure throws with the
// message it would show, so the test stops there.
inline demarrage demarrer(const std::filesystem::path& dossier, etat_partie& etat) {
    auto d = demarrer_programme(dossier, etat);
    if (auto* erreur = std::get_if<message>(&d)) throw std::runtime_error(en_utf8(erreur->texte_message));
    return std::move(std::get<demarrage>(d));
}

}  // namespace vorel::essai
