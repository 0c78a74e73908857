#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/message.h"
#include "core/texte.h"

struct sqlite3;

namespace vorel {

// Why a store step failed, in French, for the user.
struct erreur_base {
    int code = 0;       // SQLite's result code
    texte raison;       // a French sentence giving SQLite's reason
};


// The open game database "vorel.mdb". Opened once at start-up for reading and
// writing, never created; closed when the object goes.
class base_partie {
public:
    // Opens the file and checks its three tables; never creates anything.
    static std::variant<std::unique_ptr<base_partie>, erreur_base> ouvrir(
        const std::filesystem::path& fichier);

    ~base_partie();
    base_partie(const base_partie&) = delete;
    base_partie& operator=(const base_partie&) = delete;

    sqlite3* connexion() const { return db_; }
    const std::filesystem::path& fichier() const { return fichier_; }

private:
    base_partie(sqlite3* db, std::filesystem::path fichier) : db_(db), fichier_(std::move(fichier)) {}
    sqlite3* db_;
    std::filesystem::path fichier_;
};

// "vorel.mdb" in the folder of the running program.
inline constexpr char nom_fichier_base[] = "vorel.mdb";

// How long a write waits for another copy of the program to let go of the file.
inline constexpr int attente_verrou_ms = 2000;

}  // namespace vorel
