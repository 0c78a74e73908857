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

private:
    explicit base_partie(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// "vorel.mdb" in the folder of the running program.
inline constexpr char nom_fichier_base[] = "vorel.mdb";

}  // namespace vorel
