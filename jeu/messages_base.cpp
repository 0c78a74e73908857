#include "messages_base.h"

#include "core/catalogue.h"

namespace vorel {

message message_enregistrement(const erreur_base& e) { return message_erreur_base(partie_non_enregistree, raison(e)); }

message message_reglage(const erreur_base& e) { return message_erreur_base(reglage_non_enregistre, raison(e)); }

message message_demarrage(const erreur_base& e) { return message_erreur_base(demarrage_impossible, raison(e)); }

}  // namespace vorel
