// What the tests ask of the operating system, one branch for each.
#include "dossier_programme.h"

#include <random>
#include <stdexcept>
#include <utility>

#ifdef _WIN32
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace vorel::essai {

// create_directory returns false when the name is already taken, and another random number is then
// tried, up to 100 times. Other failures, such as an unwritable parent, throw at once.
std::filesystem::path creer_dossier_temporaire(const std::string& prefixe) {
    std::random_device hasard;
    for (int essai = 0; essai < 100; ++essai) {
        const std::filesystem::path dossier =
            std::filesystem::temp_directory_path() / (prefixe + std::to_string(hasard()));
        if (std::filesystem::create_directory(dossier)) return dossier;
    }
    throw std::runtime_error("dossier temporaire impossible");
}

// The source is left with an empty path, so its destructor unmounts nothing and the mount is
// undone once, by the new owner.
montage::montage(montage&& autre) noexcept : cible_(std::exchange(autre.cible_, {})) {}

#ifdef _WIN32

bool rendre_immuable(const std::filesystem::path&, bool) { return false; }

bool proteger_dossier(const std::filesystem::path&, bool) { return false; }

// No tmpfs nor bind mount: the tests that need one skip.
montage montage::disque(const std::filesystem::path&, std::size_t) { return montage({}); }

montage montage::lier(const std::filesystem::path&, const std::filesystem::path&) { return montage({}); }

montage::~montage() = default;

#else

// The flags are read first and written back with one bit changed, so the file's other attributes
// survive. A read-only descriptor is enough for both calls, and O_NONBLOCK keeps the open from
// hanging on a FIFO. A file system without these flags, or a user without the right to set them,
// gives false.
bool rendre_immuable(const std::filesystem::path& fichier, bool immuable) {
    const int fd = open(fichier.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int attributs = 0;
    bool fait = ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    if (fait) {
        attributs = immuable ? (attributs | FS_IMMUTABLE_FL) : (attributs & ~FS_IMMUTABLE_FL);
        fait = ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    }
    close(fd);
    return fait;
}

bool proteger_dossier(const std::filesystem::path& dossier, bool protege) {
    // Permission bits do not stop root, hence the immutable flag for it below. For other users
    // only the owner's write bit changes, and a failure throws instead of returning false.
    if (::geteuid() != 0) {
        std::filesystem::permissions(dossier, std::filesystem::perms::owner_write,
                                     protege ? std::filesystem::perm_options::remove
                                             : std::filesystem::perm_options::add);
        return true;
    }
    return rendre_immuable(dossier, protege);
}

montage montage::disque(const std::filesystem::path& dossier, std::size_t octets) {
    const std::string options = "size=" + std::to_string(octets);
    if (::mount("tmpfs", dossier.c_str(), "tmpfs", 0, options.c_str()) != 0) return montage({});
    return montage(dossier);
}

montage montage::lier(const std::filesystem::path& source, const std::filesystem::path& cible) {
    // A bind mount takes no file system type or options. The target must already exist, a file for
    // a file and a folder for a folder.
    if (::mount(source.c_str(), cible.c_str(), nullptr, MS_BIND, nullptr) != 0) return montage({});
    return montage(cible);
}

montage::~montage() {
    // Detached even while a file on it is still open somewhere.
    if (fait()) ::umount2(cible_.c_str(), MNT_DETACH);
}

#endif

}  // namespace vorel::essai
