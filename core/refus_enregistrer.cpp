#include "refus_enregistrer.h"

#include "catalogue.h"

namespace vorel {

std::optional<message> refus_enregistrer(const etat_partie& etat) {
    if (etat.ref.empty()) return message_reference_absente;
    return std::nullopt;
}

}  // namespace vorel
