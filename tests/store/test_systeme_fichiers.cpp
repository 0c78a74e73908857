// The file questions asked of the operating system, as the game's place and
// lock rely on them; written for either system (no POSIX of its own), so
// that it runs as it is on Windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/systeme_fichiers.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;
using systeme::genre_chemin;
using systeme::verrou_fichier;

// A temporary folder whose name is not ASCII, removed with what it holds.
struct dossier_essai {
    fs::path dossier = fs::temp_directory_path() /
                       fs::path(u8"vorel-système-" + std::u8string(reinterpret_cast<const char8_t*>(
                                                        std::to_string(systeme::numero_processus()).c_str())));
    dossier_essai() {
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    ~dossier_essai() {
        std::error_code ignoree;
        fs::remove_all(dossier, ignoree);
    }
    fs::path ecrire(const char* nom, const std::string& octets) const {
        std::ofstream(dossier / nom, std::ios::binary) << octets;
        return dossier / nom;
    }
};

std::string lire(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SystemeFichiers, UnVerrouParFichierJusquaCeQuIlSoitRendu) {
    const dossier_essai d;
    const fs::path f = d.ecrire("vorel.mdb", "partie");
    {
        auto tenu = verrou_fichier::prendre(f);
        ASSERT_TRUE(std::holds_alternative<verrou_fichier>(tenu));
        const auto second = verrou_fichier::prendre(f);
        ASSERT_TRUE(std::holds_alternative<verrou_fichier::echec>(second));
        EXPECT_EQ(std::get<verrou_fichier::echec>(second), verrou_fichier::echec::deja_pris);
        // The locked byte is far from the data: the file reads as ever.
        EXPECT_EQ(lire(f), "partie");
        EXPECT_EQ(std::get<verrou_fichier>(tenu).liens(), 1u);
        fs::create_hard_link(f, d.dossier / "autre_nom.mdb");
        EXPECT_EQ(std::get<verrou_fichier>(tenu).liens(), 2u);
    }
    EXPECT_TRUE(std::holds_alternative<verrou_fichier>(verrou_fichier::prendre(f)));
    const auto absent = verrou_fichier::prendre(d.dossier / "absent.mdb");
    ASSERT_TRUE(std::holds_alternative<verrou_fichier::echec>(absent));
    EXPECT_EQ(std::get<verrou_fichier::echec>(absent), verrou_fichier::echec::impossible);
}

// A copy or a move never replaces a file already there: a game is never lost to a template.
TEST(SystemeFichiers, CopierEtDeplacerNeRemplacentJamais) {
    const dossier_essai d;
    const fs::path modele = d.ecrire("modele.mdb", std::string(50'000, 'm'));
    const fs::path partie = d.ecrire("vorel.mdb", "partie");
    fs::permissions(modele, fs::perms::owner_read);

    const fs::path copie = d.dossier / "copie";
    EXPECT_FALSE(systeme::copier_fichier(modele, copie));
    EXPECT_EQ(lire(copie), lire(modele));
    EXPECT_NE(fs::status(copie).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_TRUE(systeme::copier_fichier(modele, partie));
    EXPECT_TRUE(systeme::deplacer_sans_remplacer(copie, partie));
    EXPECT_EQ(lire(partie), "partie");
    EXPECT_TRUE(fs::exists(copie));

    EXPECT_FALSE(systeme::deplacer_sans_remplacer(copie, d.dossier / "nouvelle.mdb"));
    EXPECT_FALSE(fs::exists(copie));
    EXPECT_EQ(lire(d.dossier / "nouvelle.mdb"), lire(modele));
    fs::permissions(modele, fs::perms::owner_all);
}

TEST(SystemeFichiers, GenreDuChemin) {
    const dossier_essai d;
    const fs::path f = d.ecrire("vorel.mdb", "");
    EXPECT_EQ(systeme::genre(f), genre_chemin::fichier);
    EXPECT_EQ(systeme::genre(d.dossier), genre_chemin::dossier);
    EXPECT_EQ(systeme::genre(d.dossier / "absent"), genre_chemin::absent);
    EXPECT_TRUE(systeme::dossier_inscriptible(d.dossier));
    std::error_code ec;
    fs::create_symlink(d.dossier / "absent", d.dossier / "lien", ec);
    if (ec) GTEST_SKIP() << "no symbolic links here";
    // A link to nothing: nothing to open, yet something that bears the name.
    EXPECT_EQ(systeme::genre(d.dossier / "lien"), genre_chemin::absent);
    EXPECT_EQ(systeme::genre(d.dossier / "lien", true), genre_chemin::autre);
}

}  // namespace
}  // namespace vorel
