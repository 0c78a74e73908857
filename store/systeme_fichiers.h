#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <variant>

// The few questions the program asks the operating system about files, with
// one answer for Linux and one for Windows: nothing else in the program calls
// either system directly.
namespace vorel::systeme {

// What a path names. `lien`: a symbolic link is itself what is asked about
// (it reads as `autre`), not what it points to.
enum class genre_chemin { absent, fichier, dossier, autre };
genre_chemin genre(const std::filesystem::path& chemin, bool lien = false);

// Whether this process may make files in `dossier`; answers for root, a
// read-only mount and an immutable folder too, not from the mode bits alone.
bool dossier_inscriptible(const std::filesystem::path& dossier);

// The running process's number: a name no other running start takes.
std::uint64_t numero_processus();

// A new file `cible` with the bytes of `source`, readable as `source` is and
// writable by its owner, on the disk before this returns. Fails where
// `cible` is already there. The error of the system when not done (the C++
// library's copy says only "input/output error" for a full disk).
std::error_code copier_fichier(const std::filesystem::path& source, const std::filesystem::path& cible);

// `source` renamed to `cible` unless something already bears that name,
// which is then left as it is. The error of the system when not done.
std::error_code deplacer_sans_remplacer(const std::filesystem::path& source, const std::filesystem::path& cible);

// What an error of the system, or of std::filesystem, says went wrong.
enum class genre_erreur { disque_plein, acces_refuse, lecture_seule, entree_sortie, autre };
genre_erreur classer(std::error_code erreur);

// A file held open for as long as the object lives, with an exclusive lock
// that the system lets go of when the process ends, however it ends (a kill,
// a crash, a power cut). The lock is the file's, whatever name reached it: a
// symbolic link, another hard link, a bind mount. It bears on one byte far
// past any data, so SQLite's own locks on the file never meet it.
class verrou_fichier {
public:
    enum class echec {
        deja_pris,   // another open of the file holds it (another process)
        impossible,  // the file cannot be opened for writing, or its system has no such locks
    };

    static std::variant<verrou_fichier, echec> prendre(const std::filesystem::path& fichier);

    verrou_fichier(verrou_fichier&& autre) noexcept;
    verrou_fichier& operator=(verrou_fichier&& autre) noexcept;
    verrou_fichier(const verrou_fichier&) = delete;
    verrou_fichier& operator=(const verrou_fichier&) = delete;
    ~verrou_fichier();

    // How many names (hard links) the file has on its disk now; 0 once all are removed.
    std::uint64_t liens() const;
    // Whether the name that reached the file is a mount of it over another
    // file (mount --bind of one file): it then has another name elsewhere.
    bool monte_sur_son_nom() const;

private:
#ifdef _WIN32
    using poignee = void*;  // a HANDLE
#else
    using poignee = int;    // a file descriptor
#endif
    explicit verrou_fichier(poignee p) : poignee_(p) {}

    poignee poignee_;
};

}  // namespace vorel::systeme
