#pragma once

#include <filesystem>
#include <string>

namespace vorel {

// A path's name in UTF-8, as SQLite and the messages take it. On Windows
// path::string() is the native narrow encoding: the ANSI code page with
// Microsoft's C++ library, which loses the letters outside it (UTF-8 with
// MinGW's libstdc++); u8string() is UTF-8 with every library.
inline std::string chemin_utf8(const std::filesystem::path& chemin) {
    const std::u8string octets = chemin.u8string();
    return {octets.begin(), octets.end()};
}

}  // namespace vorel
