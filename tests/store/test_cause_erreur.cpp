// What the boxes say when the file or its disk fails during a game: the
// real cause, and what to do about it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <filesystem>

#include "core/catalogue.h"
#include "demarrage_essai.h"
#include "store/base_sqlite.h"
#include "store/demarrer_programme.h"
#include "store/enregistrer_partie.h"
#include "tests/outils/dossier_programme.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;

// Game files are made to fail under a running program, and the message shown is compared word for
// word. One group removes, renames or replaces the file between start-up and save; the other puts
// a failing layer under SQLite, switched on and off by static flags. Where the cause can be
// undone, the same open base must then save normally. The layer has to be registered before the
// base opens and to outlive it.
texte q(const fs::path& f) { return U"« " + depuis_utf8(f.string()) + U" »"; }

// A coherent game: the mask has the shape of "LE CHAT", two signs then four, and its six different
// letters are all still to be found.
etat_partie partie_a_enregistrer() {
    etat_partie etat;
    etat.ref = U"LE CHAT";
    etat.soluce = U"** ****";
    etat.lettres = U"A C E H L T ";
    etat.lettres_restantes = 6;
    return etat;
}

// Start-up for tests that need it to succeed: an error is thrown with its French reason, so the
// test stops there with the cause in its output.
demarrage demarrer(const fs::path& dossier, etat_partie& etat) {
    auto d = demarrer_programme(dossier, etat);
    if (auto* e = std::get_if<erreur_base>(&d)) throw std::runtime_error(en_utf8(raison(*e)));
    return std::move(std::get<demarrage>(d));
}

// What happens to the game file while the program has it open.
enum class pendant { supprime, renomme, remplace };

struct cas_disparu {
    const char* nom;
    pendant quoi;
};

void PrintTo(const cas_disparu& c, std::ostream* os) { *os << c.nom; }

class FichierDisparu : public testing::TestWithParam<cas_disparu> {};

TEST_P(FichierDisparu, LeDitEtNeFaitRienAilleurs) {
    essai::dossier_programme dossier;
    const fs::path f = dossier.fichier();
    // In the same folder, so that the renames stay within one file system.
    const fs::path ailleurs = dossier.dossier() / "renomme.mdb";
    etat_partie etat = partie_a_enregistrer();
    demarrage d = demarrer(dossier.dossier(), etat);
    // Start-up loads the stored game into `etat`, so the game to save is put back after it.
    etat = partie_a_enregistrer();
    // The overloads taking an error code don't throw, which lets a refusal by the system be
    // examined after the switch.
    std::error_code refus_systeme;
    switch (GetParam().quoi) {
        case pendant::supprime: fs::remove(f, refus_systeme); break;
        case pendant::renomme: fs::rename(f, ailleurs, refus_systeme); break;
        case pendant::remplace:
            fs::copy_file(f, ailleurs, refus_systeme);
            // Same bytes under the same name, yet another file: the open connection still holds
            // the one that was there before.
            if (!refus_systeme) fs::rename(ailleurs, f, refus_systeme);
            break;
    }
#ifdef _WIN32
    // Windows refuses to remove or rename a file that SQLite holds open: it cannot happen there.
    if (refus_systeme) GTEST_SKIP() << refus_systeme.message();
#endif
    ASSERT_FALSE(refus_systeme) << refus_systeme.message();
    // Only a renamed file can still be reached by a path, so it's the only one whose bytes can be
    // compared after the refusal.
    const std::string avant = GetParam().quoi == pendant::renomme ? essai::octets_fichier(ailleurs) : "";

    const std::optional<message> refus = essai::en_message(enregistrer_partie(d.base, etat, {}));
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->icone, icone_message::erreur);
    EXPECT_EQ(refus->texte_message,
              U"La partie n'a pas été enregistrée : le fichier " + q(f) +
                  U" a été supprimé, renommé, déplacé ou remplacé depuis le démarrage du programme, qui ne peut "
                  U"donc plus l'écrire ; remettez-le à sa place sous ce nom (depuis la corbeille s'il y est), puis "
                  U"réessayez.");
    // Only the replaced case has a file at this name; in the two others the refused save must not
    // have created one.
    EXPECT_EQ(GetParam().quoi == pendant::remplace, fs::exists(f));
    EXPECT_FALSE(fs::exists(f.string() + "-journal"));
    if (GetParam().quoi == pendant::renomme) {
        EXPECT_EQ(essai::octets_fichier(ailleurs), avant);
        // As the box says: back at its name, the same save goes through.
        fs::rename(ailleurs, f);
        EXPECT_FALSE(enregistrer_partie(d.base, etat, {}));
        EXPECT_EQ(essai::valeur_sql(f, "SELECT base FROM \"données\""), "LE CHAT");
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, FichierDisparu,
                         testing::Values(cas_disparu{"supprime", pendant::supprime},
                                         cas_disparu{"renomme", pendant::renomme},
                                         cas_disparu{"remplace", pendant::remplace}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A disk that fails: SQLite's own file layer made to answer as it answers
// an EIO from the system (SQLITE_IOERR_READ / _WRITE), on the game file only.
class disque_defaillant {
public:
    // Static because SQLite hands the I/O methods a file and no object; the flags are thus shared
    // by every instance.
    static inline std::atomic<bool> lectures_en_panne{false};
    static inline std::atomic<bool> ecritures_en_panne{false};

    // The system's layer is copied whole and only the opening is redirected, so deleting files,
    // testing their existence and the rest stay the system's own.
    disque_defaillant() {
        dessous_ = sqlite3_vfs_find(nullptr);
        vfs_ = *dessous_;
        vfs_.zName = "vorel_defaillant";
        // SQLite allocates this many bytes per file: our header, then the room the real layer asks
        // for.
        vfs_.szOsFile = static_cast<int>(sizeof(fichier)) + dessous_->szOsFile;
        vfs_.xOpen = ouvrir;
        vfs_.pAppData = this;
        // The 1 makes this the default layer, so a base opened without naming a layer passes
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Clearing the flags here keeps a test that stopped halfway from leaving the next one with a
    // failing disk.
    ~disque_defaillant() {
        sqlite3_vfs_unregister(&vfs_);
        lectures_en_panne = ecritures_en_panne = false;
    }
    // SQLite holds the address of `vfs_`, and `pAppData` points to this object: a copy would still
    // lead back to the first.
    disque_defaillant(const disque_defaillant&) = delete;
    disque_defaillant& operator=(const disque_defaillant&) = delete;

private:
    struct fichier {
        // Must stay the first member: SQLite knows the file only by this pointer, which `f` casts
        // back to the whole struct.
        sqlite3_file base;
        bool principal;
        // The real file starts just past this struct, in the extra room counted in `szOsFile`.
        sqlite3_file* vrai() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static fichier* f(sqlite3_file* p) { return reinterpret_cast<fichier*>(p); }

    static int ouvrir(sqlite3_vfs* vfs, sqlite3_filename nom, sqlite3_file* p, int drapeaux, int* sortie) {
        auto* soi = static_cast<disque_defaillant*>(vfs->pAppData);
        fichier* x = f(p);
        // SQLite closes a file whose methods are set even when its opening failed, so they stay
        // null until the real file has its own.
        x->base.pMethods = nullptr;
        // Marks the game file alone; its journal is opened with another flag and keeps working
        // during a failure.
        x->principal = (drapeaux & SQLITE_OPEN_MAIN_DB) != 0;
        // Passes the real layer and not our copy, whose `pAppData` has been changed.
        const int code = soi->dessous_->xOpen(soi->dessous_, nom, x->vrai(), drapeaux, sortie);
        if (x->vrai()->pMethods) x->base.pMethods = &methodes;
        return code;
    }

    // The failure is returned before the real file is touched, and lasts as long as the flag is
    // set.
    static int lire(sqlite3_file* p, void* o, int n, sqlite3_int64 d) {
        if (f(p)->principal && lectures_en_panne) return SQLITE_IOERR_READ;
        return f(p)->vrai()->pMethods->xRead(f(p)->vrai(), o, n, d);
    }
    static int ecrire(sqlite3_file* p, const void* o, int n, sqlite3_int64 d) {
        if (f(p)->principal && ecritures_en_panne) return SQLITE_IOERR_WRITE;
        return f(p)->vrai()->pMethods->xWrite(f(p)->vrai(), o, n, d);
    }
    // This and the methods below only forward, each with `vrai()`: the real methods expect their
    // own structure, not our header.
    static int fermer(sqlite3_file* p) { return f(p)->vrai()->pMethods->xClose(f(p)->vrai()); }
    static int tronquer(sqlite3_file* p, sqlite3_int64 t) { return f(p)->vrai()->pMethods->xTruncate(f(p)->vrai(), t); }
    static int synchroniser(sqlite3_file* p, int d) { return f(p)->vrai()->pMethods->xSync(f(p)->vrai(), d); }
    static int taille(sqlite3_file* p, sqlite3_int64* t) { return f(p)->vrai()->pMethods->xFileSize(f(p)->vrai(), t); }
    static int verrouiller(sqlite3_file* p, int n) { return f(p)->vrai()->pMethods->xLock(f(p)->vrai(), n); }
    static int deverrouiller(sqlite3_file* p, int n) { return f(p)->vrai()->pMethods->xUnlock(f(p)->vrai(), n); }
    static int reserve(sqlite3_file* p, int* r) {
        return f(p)->vrai()->pMethods->xCheckReservedLock(f(p)->vrai(), r);
    }
    static int controler(sqlite3_file* p, int op, void* a) {
        return f(p)->vrai()->pMethods->xFileControl(f(p)->vrai(), op, a);
    }
    static int secteur(sqlite3_file* p) { return f(p)->vrai()->pMethods->xSectorSize(f(p)->vrai()); }
    static int caracteristiques(sqlite3_file* p) {
        return f(p)->vrai()->pMethods->xDeviceCharacteristics(f(p)->vrai());
    }
    // Version 1: no shared memory nor mapping, which a rollback journal never needs.
    static inline const sqlite3_io_methods methodes = {
        1, fermer, lire, ecrire, tronquer, synchroniser, taille, verrouiller, deverrouiller, reserve, controler,
        secteur, caracteristiques, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

    // Kept for `ouvrir`, which needs the real layer at each opening.
    sqlite3_vfs* dessous_ = nullptr;
    sqlite3_vfs vfs_{};
};

// Starts in lower case and without a full stop, because each caller sets it between its own
// opening words and the final stop.
texte entree_sortie(const fs::path& f) {
    return U"le disque n'a pas pu lire ou écrire le fichier " + q(f) +
           U" (erreur d'entrée-sortie) : le disque ou la clé est peut-être défaillant, ou a été retiré ; "
           U"vérifiez-le, puis réessayez";
}

TEST(DisqueDefaillant, AuDemarrage) {
    essai::dossier_programme dossier;
    disque_defaillant disque;
    // Set before start-up, so that its first read of the game file already fails.
    disque_defaillant::lectures_en_panne = true;
    etat_partie etat;
    auto d = demarrer_programme(dossier.dossier(), etat);
    ASSERT_TRUE(std::holds_alternative<erreur_base>(d));
    EXPECT_EQ(message_demarrage(std::get<erreur_base>(d)).texte_message,
              U"Le programme ne peut pas démarrer : " + entree_sortie(dossier.fichier()) + U".");
}

TEST(DisqueDefaillant, EnEnregistrant) {
    essai::dossier_programme dossier;
    // Declared before `d`, so destroyed after it: the base closes while the layer that opened it
    // is still registered.
    disque_defaillant disque;
    etat_partie etat;
    demarrage d = demarrer(dossier.dossier(), etat);
    etat = partie_a_enregistrer();
    // Both failures hit the same open base in turn, writes then reads, so the first refusal must
    // leave it fit for another try.
    for (std::atomic<bool>* panne : {&disque_defaillant::ecritures_en_panne, &disque_defaillant::lectures_en_panne}) {
        *panne = true;
        const std::optional<message> refus = essai::en_message(enregistrer_partie(d.base, etat, {}));
        ASSERT_TRUE(refus);
        EXPECT_EQ(refus->texte_message, U"La partie n'a pas été enregistrée : " + entree_sortie(dossier.fichier()) + U".");
        *panne = false;
    }
    // The disk back: the game saves, whole.
    EXPECT_FALSE(enregistrer_partie(d.base, etat, {}));
    // Read back from the file, to show that the last save reached it and not only that it reported
    // no error.
    EXPECT_EQ(essai::valeur_sql(dossier.fichier(), "SELECT base FROM \"données\""), "LE CHAT");
}

}  // namespace
}  // namespace vorel
