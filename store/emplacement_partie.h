#pragma once

#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

namespace vorel {

// What the user must hear of the game file before playing.
enum class avis_fichier {
    non_enregistrable,  // the file beside the program opens, in a folder that cannot be written
    dans_donnees,       // the game was just made in the user's data folder, from `modele`
};

// The game file of this run.
struct fichier_trouve {
    std::filesystem::path fichier;
    std::optional<avis_fichier> avis;
    std::filesystem::path dossier_programme;
    std::filesystem::path modele;  // when avis is dans_donnees
};

enum class cause_emplacement {
    sans_dossier_donnees,  // the system gives the user no data folder
    copie_impossible,      // `fichier` could not be made from `modele`: `erreur` in `dossier_en_cause`
    modele_introuvable,    // none of `modeles` is there
};

// Why no game file can be had.
struct refus_emplacement {
    cause_emplacement cause = cause_emplacement::sans_dossier_donnees;
    std::filesystem::path fichier;
    std::filesystem::path modele;
    std::error_code erreur;
    std::filesystem::path dossier_en_cause;  // the nearest folder there, of the one that refused
    std::vector<std::filesystem::path> modeles;
};

// The game file "vorel.mdb" that this run plays on. Beside the program when
// that folder can be written and holds it (a build, the portable archive, a
// per-user install). Beside it too when that folder cannot be written but the
// file there holds a game (a read-only medium): the user's game is never
// hidden behind another, and `avis` says that it cannot be saved there.
// Otherwise (a package, a system-wide install, whose file beside the program
// is the template) in the user's `dossier_donnees`, made at the first start
// from the first of `modeles` that exists; a file already there holds a game
// and is never replaced. When no file can be had, why.
std::variant<fichier_trouve, refus_emplacement> trouver_fichier_partie(
    const std::filesystem::path& dossier_programme, const std::filesystem::path& dossier_donnees,
    const std::vector<std::filesystem::path>& modeles);

}  // namespace vorel
