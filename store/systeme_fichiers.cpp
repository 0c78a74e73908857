#include "systeme_fichiers.h"

#include <string>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vorel::systeme {

namespace fs = std::filesystem;

// The locked byte: 2^62, past the end of any game file and far from the bytes
// SQLite locks (around 2^30), so that neither ever waits for the other.
constexpr std::uint64_t octet_verrou = std::uint64_t{1} << 62;

genre_erreur classer(std::error_code erreur) {
    const auto est = [&erreur](std::errc e) { return erreur == std::make_error_condition(e); };
    if (est(std::errc::no_space_on_device) || est(std::errc::file_too_large)) return genre_erreur::disque_plein;
    if (est(std::errc::read_only_file_system)) return genre_erreur::lecture_seule;
    if (est(std::errc::permission_denied) || est(std::errc::operation_not_permitted)) {
        return genre_erreur::acces_refuse;
    }
    if (est(std::errc::io_error)) return genre_erreur::entree_sortie;
#ifdef _WIN32
    // The Win32 codes that the C++ library may pass on as they are.
    if (erreur.category() == std::system_category()) {
        switch (erreur.value()) {
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL: return genre_erreur::disque_plein;
            case ERROR_WRITE_PROTECT: return genre_erreur::lecture_seule;
            case ERROR_ACCESS_DENIED: return genre_erreur::acces_refuse;
            case ERROR_CRC:
            case ERROR_IO_DEVICE:
            case ERROR_READ_FAULT:
            case ERROR_WRITE_FAULT: return genre_erreur::entree_sortie;
            default: break;
        }
    }
#else
    // A user's quota is full: to the user, the disk is.
    if (erreur.value() == EDQUOT) return genre_erreur::disque_plein;
#endif
    return genre_erreur::autre;
}

#ifdef _WIN32

// Paths are given to Windows in UTF-16 (path::c_str() is wchar_t there): a
// folder named in any script opens, where the ANSI functions would lose it.

namespace {

// What the handle's file is, links followed; nothing when it cannot be opened.
bool attributs_suivis(const fs::path& chemin, DWORD& attributs) {
    // FILE_FLAG_BACKUP_SEMANTICS: a folder opens too.
    const HANDLE h = CreateFileW(chemin.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool lu = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (lu) attributs = info.dwFileAttributes;
    return lu;
}

}  // namespace

genre_chemin genre(const fs::path& chemin, bool lien) {
    // Of the path itself: a symbolic link or junction shows FILE_ATTRIBUTE_REPARSE_POINT.
    DWORD attributs = GetFileAttributesW(chemin.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES) return genre_chemin::absent;
    if (attributs & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (lien) return genre_chemin::autre;
        if (!attributs_suivis(chemin, attributs)) return genre_chemin::absent;  // a link to nothing
    }
    if (attributs & FILE_ATTRIBUTE_DIRECTORY) return genre_chemin::dossier;
    if (attributs & FILE_ATTRIBUTE_DEVICE) return genre_chemin::autre;
    return genre_chemin::fichier;
}

bool dossier_inscriptible(const fs::path& dossier) {
    // The folder's access lists, inherited rights and a read-only medium all
    // decide: only making a file there tells. The file goes with its handle.
    const fs::path essai = dossier / (L".vorel-" + std::to_wstring(GetCurrentProcessId()) + L".tmp");
    const HANDLE h = CreateFileW(essai.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

std::uint64_t numero_processus() { return GetCurrentProcessId(); }

std::error_code copier_fichier(const fs::path& source, const fs::path& cible) {
    if (!CopyFileW(source.c_str(), cible.c_str(), TRUE)) return {static_cast<int>(GetLastError()), std::system_category()};
    // A read-only template (a package's) gives a read-only copy: the user's game is theirs to write.
    const DWORD attributs = GetFileAttributesW(cible.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_READONLY)) {
        SetFileAttributesW(cible.c_str(), attributs & ~FILE_ATTRIBUTE_READONLY);
    }
    return {};
}

std::error_code deplacer_sans_remplacer(const fs::path& source, const fs::path& cible) {
    // Without MOVEFILE_REPLACE_EXISTING, a name already taken is an error.
    if (MoveFileExW(source.c_str(), cible.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

std::variant<verrou_fichier, verrou_fichier::echec> verrou_fichier::prendre(const fs::path& fichier) {
    // Shared as SQLite shares its own handle, so that both stay open together.
    const HANDLE h = CreateFileW(fichier.c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return echec::impossible;
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(octet_verrou & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(octet_verrou >> 32);
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &position)) {
        return verrou_fichier(h);
    }
    const DWORD erreur = GetLastError();
    CloseHandle(h);
    return erreur == ERROR_LOCK_VIOLATION ? echec::deja_pris : echec::impossible;
}

verrou_fichier::~verrou_fichier() {
    // Closing the handle lets go of its lock.
    if (poignee_ != INVALID_HANDLE_VALUE) CloseHandle(poignee_);
}

verrou_fichier::verrou_fichier(verrou_fichier&& autre) noexcept
    : poignee_(std::exchange(autre.poignee_, INVALID_HANDLE_VALUE)) {}

verrou_fichier& verrou_fichier::operator=(verrou_fichier&& autre) noexcept {
    std::swap(poignee_, autre.poignee_);
    return *this;
}

std::uint64_t verrou_fichier::liens() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(poignee_, &info)) return 1;
    return info.nNumberOfLinks;
}

// Windows mounts volumes on folders, never one file over another.
bool verrou_fichier::monte_sur_son_nom() const { return false; }

#else

namespace {

std::error_code erreur_systeme() { return {errno, std::generic_category()}; }

}  // namespace

genre_chemin genre(const fs::path& chemin, bool lien) {
    // Asked of the system, not of std::filesystem: every start asks, and the
    // C++ library's file-system code would bring its pages in for it.
    struct stat etat {};
    if ((lien ? ::lstat(chemin.c_str(), &etat) : ::stat(chemin.c_str(), &etat)) != 0) return genre_chemin::absent;
    if (S_ISREG(etat.st_mode)) return genre_chemin::fichier;
    if (S_ISDIR(etat.st_mode)) return genre_chemin::dossier;
    return genre_chemin::autre;
}

bool dossier_inscriptible(const fs::path& dossier) { return ::access(dossier.c_str(), W_OK) == 0; }

std::uint64_t numero_processus() { return static_cast<std::uint64_t>(::getpid()); }

std::error_code copier_fichier(const fs::path& source, const fs::path& cible) {
    const int lu = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (lu < 0) return erreur_systeme();
    struct stat etat {};
    const mode_t mode = ::fstat(lu, &etat) == 0 ? (etat.st_mode & 0777) : 0644;
    // A read-only template (a package's) gives a copy the user can write.
    const int ecrit = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode | S_IRUSR | S_IWUSR);
    if (ecrit < 0) {
        const std::error_code erreur = erreur_systeme();
        ::close(lu);
        return erreur;
    }
    std::error_code erreur;
    char tampon[16384];
    for (;;) {
        const ssize_t n = ::read(lu, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) erreur = erreur_systeme();
            break;
        }
        for (ssize_t fait = 0; fait < n && !erreur;) {
            const ssize_t m = ::write(ecrit, tampon + fait, static_cast<std::size_t>(n - fait));
            if (m >= 0) {
                fait += m;
            } else if (errno != EINTR) {
                erreur = erreur_systeme();
            }
        }
        if (erreur) break;
    }
    // On the disk before it takes its name: a power cut never leaves an empty game file.
    if (!erreur && ::fsync(ecrit) != 0) erreur = erreur_systeme();
    if (::close(ecrit) != 0 && !erreur) erreur = erreur_systeme();
    ::close(lu);
    return erreur;
}

std::error_code deplacer_sans_remplacer(const fs::path& source, const fs::path& cible) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return erreur_systeme();
#endif
    // A system or a file system without it: a second name, made only where
    // none is, then the first one removed.
    if (::link(source.c_str(), cible.c_str()) != 0) return erreur_systeme();
    ::unlink(source.c_str());
    return {};
}

std::variant<verrou_fichier, verrou_fichier::echec> verrou_fichier::prendre(const fs::path& fichier) {
    // For writing: a lock that keeps others out needs it. O_NONBLOCK: a FIFO
    // in the file's place never hangs the start (SQLite then refuses it).
    const int fd = ::open(fichier.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return echec::impossible;
    int code = 0;
#ifdef F_OFD_SETLK
    // A lock of the open file, not of the process: closing another
    // descriptor of the file (SQLite's) never drops it, and unlike flock()
    // it is the same lock for another computer over NFS.
    struct flock octet {};
    octet.l_type = F_WRLCK;
    octet.l_whence = SEEK_SET;
    octet.l_start = static_cast<off_t>(octet_verrou);
    octet.l_len = 1;
    code = ::fcntl(fd, F_OFD_SETLK, &octet);
    if (code != 0 && errno == EINVAL) code = ::flock(fd, LOCK_EX | LOCK_NB);  // a kernel older than 3.15
#else
    code = ::flock(fd, LOCK_EX | LOCK_NB);
#endif
    if (code == 0) return verrou_fichier(fd);
    const int erreur = errno;
    ::close(fd);
    return erreur == EAGAIN || erreur == EACCES || erreur == EWOULDBLOCK ? echec::deja_pris : echec::impossible;
}

verrou_fichier::~verrou_fichier() {
    // Closing the descriptor lets go of its lock.
    if (poignee_ >= 0) ::close(poignee_);
}

verrou_fichier::verrou_fichier(verrou_fichier&& autre) noexcept : poignee_(std::exchange(autre.poignee_, -1)) {}

verrou_fichier& verrou_fichier::operator=(verrou_fichier&& autre) noexcept {
    std::swap(poignee_, autre.poignee_);
    return *this;
}

std::uint64_t verrou_fichier::liens() const {
    struct stat etat {};
    if (::fstat(poignee_, &etat) != 0) return 1;
    return static_cast<std::uint64_t>(etat.st_nlink);
}

bool verrou_fichier::monte_sur_son_nom() const {
#ifdef STATX_ATTR_MOUNT_ROOT
    // A bind mount keeps the device and inode numbers: only the kernel's
    // "root of a mount" tells (Linux 5.8; older ones leave the mask empty).
    struct statx etat {};
    if (::statx(poignee_, "", AT_EMPTY_PATH, 0, &etat) != 0) return false;
    return (etat.stx_attributes_mask & etat.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#else
    return false;
#endif
}

#endif

}  // namespace vorel::systeme
