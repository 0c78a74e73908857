#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <variant>

#include "core/message.h"
#include "ui/fenetre_principale.h"
#include "ui/selecteur_apparence.h"

namespace vorel {

// Starts the program on "vorel.mdb" of `dossier_partie`: restores the saved
// game, offers the recovery copy, and makes the game in progress and the
// window that shows it; when the store cannot open, gives only the message
// to show, and there is no window. `terminer` ends the program: the store
// is closed and the window takes no more input before it is called, and the
// window runs no operation after it.
std::variant<std::unique_ptr<fenetre_principale>, message> ouvrir_partie(
    const std::filesystem::path& dossier_partie, std::function<void()> terminer,
    std::unique_ptr<selecteur_apparence> selecteur = selecteur_dialogues_qt());

}  // namespace vorel
