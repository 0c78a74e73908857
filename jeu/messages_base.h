#pragma once

#include <optional>

#include "core/message.h"

namespace vorel {

struct erreur_base;
struct fichier_trouve;
struct journal_lu;
struct refus_emplacement;

// The cause told in French, with the names it concerns.
texte raison(const erreur_base& e);

// What the user reads when the store refused a step, in a message box with the
// error icon: the step that failed, then its cause with the names it concerns.
message message_enregistrement(const erreur_base& e);
message message_reglage(const erreur_base& e);
message message_demarrage(const erreur_base& e);

// What start-up must say of the saved journal, with the warning icon: the
// table that could not be read, or the rows left out; nothing when all were read.
std::optional<message> message_journal_lu(const journal_lu& lu);

// Where the game file could not be had, said as a start-up that cannot go on.
message message_emplacement(const refus_emplacement& refus);
// What the user must hear of the game file found before playing; nothing when all is as usual.
std::optional<message> message_avis(const fichier_trouve& trouve);

}  // namespace vorel
