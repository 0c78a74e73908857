#include "texte_restaure.h"

#include "catalogue.h"

namespace vorel {

texte texte_restaure(std::optional<texte> lu) { return std::move(lu).value_or(substitut_restauration); }

}  // namespace vorel
