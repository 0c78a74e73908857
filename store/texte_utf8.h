#pragma once

#include <string>
#include <string_view>

#include "core/texte.h"

namespace vorel {

// The file holds UTF-8; the game works on code points.
std::string en_utf8(const texte& t);
texte depuis_utf8(std::string_view octets);

}  // namespace vorel
