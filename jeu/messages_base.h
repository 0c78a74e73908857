#pragma once

#include "core/message.h"
#include "store/erreur_base.h"

namespace vorel {

// What the user reads when the store refused a step, in a box with the
// error icon: the step that failed, then its cause with the names it concerns.
message message_enregistrement(const erreur_base& e);
message message_reglage(const erreur_base& e);
message message_demarrage(const erreur_base& e);

}  // namespace vorel
