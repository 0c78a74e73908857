#include "emplacement_partie.h"

#include <optional>
#include <string>
#include <system_error>

#include <QCoreApplication>
#include <QFileInfo>

#include "core/catalogue.h"
#include "base_sqlite.h"
#include "chemin_utf8.h"
#include "noms_base.h"

namespace vorel {

namespace fs = std::filesystem;

namespace {

texte nom_texte(const fs::path& chemin) { return depuis_utf8(chemin_utf8(chemin)); }

QFileInfo info(const fs::path& chemin) { return QFileInfo(QString::fromStdString(chemin_utf8(chemin))); }

// Qt asks access() on Linux, not the mode bits: it also answers for root, a
// read-only mount and an immutable folder.
bool inscriptible(const fs::path& dossier) { return info(dossier).isWritable(); }

// `lien`: a link is itself the thing asked about, not what it points to.
bool existe(const fs::path& chemin, bool lien = false) {
    const QFileInfo i = info(chemin);
    return i.exists() || (lien && i.isSymLink());
}

bool fichier_ordinaire(const fs::path& chemin) { return info(chemin).isFile(); }

message erreur(const texte& raison) { return message_erreur_base(demarrage_impossible, raison); }

// Copied under a name of its own, then linked to its place: a half-made copy
// is never taken for a game, and a file another start put there meanwhile
// is never replaced.
std::optional<message> copier_modele(const fs::path& modele, const fs::path& fichier) {
    std::error_code ec;
    fs::create_directories(fichier.parent_path(), ec);
    fs::path copie = fichier;
    copie += "." + std::to_string(QCoreApplication::applicationPid());
    fs::remove(copie, ec);
    bool fait = !ec && fs::copy_file(modele, copie, ec) && !ec;
    // The template may be read-only (a package's); the user's game is theirs to write.
    if (fait) fs::permissions(copie, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (fait && !ec) {
        fs::create_hard_link(copie, fichier, ec);
        fait = !ec || fs::exists(fichier);
    } else {
        fait = false;
    }
    std::error_code ignoree;
    fs::remove(copie, ignoree);
    if (fait) return std::nullopt;
    return erreur(remplir(raison_base::copie_impossible, {nom_texte(fichier), nom_texte(modele)}));
}

}  // namespace

std::variant<fs::path, message> trouver_fichier_partie(const fs::path& dossier_programme,
                                                       const fs::path& dossier_donnees,
                                                       const std::vector<fs::path>& modeles) {
    const fs::path a_cote = dossier_programme / nom_fichier_base;
    if (existe(a_cote) && inscriptible(dossier_programme)) return a_cote;

    if (dossier_donnees.empty()) return erreur(raison_base::sans_dossier_donnees);
    const fs::path gardee = dossier_donnees / nom_fichier_base;
    // Whatever is there is the user's: the store tells if it cannot be played.
    if (existe(gardee, true)) return gardee;

    for (const fs::path& modele : modeles) {
        if (!fichier_ordinaire(modele)) continue;
        if (auto refus = copier_modele(modele, gardee)) return std::move(*refus);
        return gardee;
    }
    texte noms;
    for (const fs::path& modele : modeles)
        noms += (noms.empty() ? U"" : U", ") + remplir(raison_base::nom_cite, {nom_texte(modele)});
    return erreur(remplir(raison_base::modele_introuvable, {noms}));
}

}  // namespace vorel
