#pragma once

#include <filesystem>
#include <string>

namespace vorel {

// A path's name in UTF-8, as SQLite and the messages take it. On Windows
// path::string() is the ANSI code page, which loses a "Zoé" outside it.
inline std::string chemin_utf8(const std::filesystem::path& chemin) {
    const std::u8string octets = chemin.u8string();
    return {octets.begin(), octets.end()};
}

}  // namespace vorel
