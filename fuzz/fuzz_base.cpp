// Arbitrary field values in a copy of the shipped "vorel.mdb": NULL, numbers,
// texts and blobs of any bytes and of any length, rows missing or doubled, a
// field dropped. Then start-up's restore, a save of what it restored with a
// generated journal, a second save of what changed in it (checks undone,
// players renamed, checks added), generated colour and font settings written as the menus
// write them, and a restore again when any of that was written. Aborts as
// soon as a restore rule breaks, the restore writes to the file, or what the
// user could have typed, saved or chosen does not come back field for field.
//
// The copy lives in SQLite's memory database ("memdb"), made the default file
// system here: the program's own open, restore and save run on it unchanged,
// and nothing is left on disk, whatever stops the run.
//
// Input: one byte of options, one byte naming a field, then for each field in
// turn one byte of kind followed by its value (see ecrire_valeur); then the
// journal saved with the game (see generer_journal), what changes in it before
// the second save, then the settings (see ecrire_reglages).
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/catalogue.h"
#include "core/refus_enregistrer.h"
#include "store/demarrer_programme.h"
#include "store/ecrire_apparence.h"
#include "store/enregistrer_partie.h"
#include "store/journal_base.h"
#include "store/noms_base.h"

// glibc's allocator itself, beneath the sanitizer's.
extern "C" void __libc_free(void*);
extern "C" void* __libc_realloc(void*, std::size_t);

namespace vorel {
namespace {

// Far above what the game can use: a longer stored value counts as unreadable.
constexpr std::size_t octets_maximum = 10'000;

struct champ {
    const char* table;
    const char* nom;
};

// The fields of the shipped file, as the user's copy of it holds them.
constexpr champ champs[] = {
    {"données", "base"},           {"données", "result"},           {"données", "propal"},
    {"données", "lettres"},        {"compteurs", "nb_lettres"},     {"couleurs", "fond_ref"},
    {"couleurs", "fond_soluce"},   {"couleurs", "fond_propal"},     {"couleurs", "fond_lettres"},
    {"couleurs", "police_ref"},    {"couleurs", "police_soluce"},   {"couleurs", "police_propal"},
    {"couleurs", "police_lettres"}, {"couleurs", "font_name_ref"},  {"couleurs", "font_size_ref"},
    {"couleurs", "font_bold_ref"}, {"couleurs", "font_italic_ref"}, {"couleurs", "font_name_soluce"},
    {"couleurs", "font_size_soluce"}, {"couleurs", "font_bold_soluce"}, {"couleurs", "font_italic_soluce"},
    {"couleurs", "font_name_propal"}, {"couleurs", "font_size_propal"}, {"couleurs", "font_bold_propal"},
    {"couleurs", "font_italic_propal"}, {"couleurs", "font_name_lettres"}, {"couleurs", "font_size_lettres"},
    {"couleurs", "font_bold_lettres"}, {"couleurs", "font_italic_lettres"},
};
constexpr std::size_t nombre_champs = std::size(champs);
constexpr const char* tables[] = {"données", "compteurs", "couleurs"};
// The game's two tables, the ones a save writes; the settings' come last.
constexpr std::span<const char* const> tables_partie(tables, 2);

void echouer(const char* regle, const char* detail = "") {
    std::fprintf(stderr, "Règle violée : %s %s\n", regle, detail);
    std::abort();
}

void exiger(bool condition, const char* regle, const char* detail = "") {
    if (!condition) echouer(regle, detail);
}

// The input, read byte by byte; zeros once it runs out.
struct lecteur {
    const std::uint8_t* octets;
    std::size_t taille;
    std::size_t lu = 0;
    bool fini() const { return lu >= taille; }
    std::uint8_t octet() { return lu < taille ? octets[lu++] : 0; }
    std::uint64_t mot() {
        std::uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v = v << 8 | octet();
        return v;
    }
};

void ajouter_utf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encoder_utf8(char32_t c) {
    std::string s;
    ajouter_utf8(s, c);
    return s;
}

std::string encoder_utf8(const texte& t) {
    std::string s;
    s.reserve(t.size());
    for (const char32_t c : t) ajouter_utf8(s, c);
    return s;
}

// Strict UTF-8, as a user's typing gives it; nothing for any other bytes.
std::optional<texte> decoder_utf8(const std::string& s) {
    texte t;
    t.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int suite = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            suite = 1, c = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            suite = 2, c = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            suite = 3, c = b & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(suite) >= s.size()) return std::nullopt;
        for (int k = 1; k <= suite; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (d & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        t.push_back(c);
        i += 1 + static_cast<std::size_t>(suite);
    }
    return t;
}

char32_t scalaire(std::uint32_t v) {
    v %= 0x110000;
    if (v >= 0xD800 && v <= 0xDFFF) v += 0x800;
    return static_cast<char32_t>(v);
}

// Characters a user types, among them those the game treats apart.
constexpr char32_t frequents[] = U"AZÉÈŒÆaéœµ *'’?\\\r\n\t.!0\u00A0\u2028\U0001F600\u202F\uFEFF";

// What a user could type: up to 31 characters, most of them frequent ones.
texte texte_tape(lecteur& in) {
    texte t;
    const std::size_t n = in.octet() % 32;
    for (std::size_t k = 0; k < n && !in.fini(); ++k) {
        const std::uint8_t b = in.octet();
        if (b >= 0xF0) {
            std::uint32_t v = 0;
            for (int j = 0; j < 3; ++j) v = v << 8 | in.octet();
            t += scalaire(v);
        } else {
            t += frequents[b % (std::size(frequents) - 1)];
        }
    }
    return t;
}

// The fuzzer's own connection to the copy. It stays open for the whole run,
// which keeps the memory database alive between the program's connections.
class connexion {
public:
    explicit connexion(const std::string& fichier) {
        if (sqlite3_open_v2(fichier.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            echouer("la copie de la base s'ouvre", sqlite3_errmsg(db_));
        // A missing field named in double quotes must fail, not read as a string.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    }
    ~connexion() { sqlite3_close(db_); }
    connexion(const connexion&) = delete;
    connexion& operator=(const connexion&) = delete;
    sqlite3* db() const { return db_; }

    // Runs `sql` with its one bound value set by `lier`; failing is a fault of this target.
    template <typename Lier>
    void executer(const std::string& sql, Lier&& lier) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            echouer("la préparation de la copie réussit", sqlite3_errmsg(db_));
        lier(s);
        const int code = sqlite3_step(s);
        sqlite3_finalize(s);
        if (code != SQLITE_DONE) echouer("l'écriture de la copie réussit", sqlite3_errmsg(db_));
    }
    void executer(const std::string& sql) {
        executer(sql, [](sqlite3_stmt*) {});
    }

    // The whole file as it stands, byte for byte, read below SQLite's cache.
    void lire_octets(std::string& image) const {
        sqlite3_file* f = nullptr;
        sqlite3_int64 taille = 0;
        if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || f == nullptr ||
            f->pMethods->xFileSize(f, &taille) != SQLITE_OK)
            echouer("la copie de la base se lit");
        image.resize(static_cast<std::size_t>(taille));
        if (taille > 0 && f->pMethods->xRead(f, image.data(), static_cast<int>(taille), 0) != SQLITE_OK)
            echouer("la copie de la base se lit");
    }
    std::string octets() const {
        std::string image;
        lire_octets(image);
        return image;
    }

    // The file holds exactly `image`.
    bool tient(const std::string& image) const {
        static std::string ici;
        lire_octets(ici);
        return ici == image;
    }

    // Becomes a copy of `modele`, page for page.
    void copier(sqlite3* modele) {
        sqlite3_backup* b = sqlite3_backup_init(db_, "main", modele, "main");
        if (b == nullptr) echouer("la copie de la base se refait", sqlite3_errmsg(db_));
        const int code = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (code != SQLITE_DONE) echouer("la copie de la base se refait", sqlite3_errstr(code));
    }

private:
    sqlite3* db_ = nullptr;
};

std::string nom_sql(const char* nom) { return std::string("\"") + nom + "\""; }

// One field's value, as the kind byte says.
struct valeur_generee {
    enum class genre { livree, nul, entier, reel, texte, blob };
    genre g = genre::livree;  // livree: the shipped value stays
    std::int64_t entier = 0;
    double reel = 0;
    std::string octets;
};

valeur_generee generer_valeur(lecteur& in) {
    using g = valeur_generee::genre;
    valeur_generee v;
    const std::uint8_t genre = in.octet() % 9;
    switch (genre) {
        case 0: return v;
        case 1: v.g = g::nul; return v;
        case 2: {
            // Small numbers often, for the counts and the flags; any 64 bits otherwise.
            const std::uint8_t taille = in.octet();
            v.g = g::entier;
            v.entier = taille & 0x80 ? static_cast<std::int64_t>(in.mot())
                                     : static_cast<std::int64_t>(static_cast<std::int8_t>(in.octet()));
            return v;
        }
        case 3: {
            const std::uint64_t bits = in.mot();
            std::memcpy(&v.reel, &bits, sizeof v.reel);
            if (std::isnan(v.reel)) v.reel = 0;  // SQLite stores NaN as NULL
            v.g = g::reel;
            return v;
        }
        case 4:
        case 5: {  // any bytes, as text or as a blob
            const std::size_t n = in.octet();
            v.octets.reserve(n);
            for (std::size_t k = 0; k < n && !in.fini(); ++k) v.octets += static_cast<char>(in.octet());
            v.g = genre == 5 ? g::blob : g::texte;
            return v;
        }
        case 6:
        case 7: {  // what a user could type: characters, a few or many
            const texte tape = texte_tape(in);
            v.octets = encoder_utf8(tape);
            if (genre == 7 && !v.octets.empty()) {
                // Around the game's length limit mostly; now and then around
                // the store's, or far past it, which costs an input ten times
                // as much. The typed text repeated, whole characters only, up
                // to the target size.
                constexpr std::size_t tailles[] = {octets_maximum - 1, octets_maximum, octets_maximum + 1,
                                                   4 * octets_maximum};
                const std::uint8_t taille = in.octet();
                const std::size_t cible = taille < 0xF0 ? 600 + taille % 2 : tailles[taille % std::size(tailles)];
                std::string long_texte;
                long_texte.reserve(cible);
                while (long_texte.size() + v.octets.size() <= cible) long_texte += v.octets;
                for (const char32_t c : tape) {
                    const std::string un = encoder_utf8(c);
                    if (long_texte.size() + un.size() > cible) break;
                    long_texte += un;
                }
                v.octets = std::move(long_texte);
            }
            v.g = g::texte;
            return v;
        }
        default:  // a whole number written as text, which the column's affinity may turn into a number
            v.octets = std::to_string(static_cast<std::int8_t>(in.octet()));
            v.g = g::texte;
            return v;
    }
}

// Every generated value of one table in one UPDATE, each bound.
void ecrire_valeurs(connexion& c, const char* table, const std::vector<valeur_generee>& valeurs) {
    using g = valeur_generee::genre;
    std::string sql;
    std::vector<const valeur_generee*> liees;
    for (std::size_t k = 0; k < nombre_champs; ++k) {
        if (std::strcmp(champs[k].table, table) != 0 || valeurs[k].g == g::livree) continue;
        sql += (liees.empty() ? "UPDATE " + nom_sql(table) + " SET " : std::string(", ")) + nom_sql(champs[k].nom) +
               " = ?" + std::to_string(liees.size() + 1);
        liees.push_back(&valeurs[k]);
    }
    if (liees.empty()) return;
    c.executer(sql, [&](sqlite3_stmt* s) {
        for (std::size_t k = 0; k < liees.size(); ++k) {
            const valeur_generee& v = *liees[k];
            const int rang = static_cast<int>(k + 1);
            switch (v.g) {
                case g::livree:
                case g::nul: sqlite3_bind_null(s, rang); break;
                case g::entier: sqlite3_bind_int64(s, rang, v.entier); break;
                case g::reel: sqlite3_bind_double(s, rang, v.reel); break;
                case g::texte:
                    sqlite3_bind_text(s, rang, v.octets.data(), static_cast<int>(v.octets.size()), SQLITE_STATIC);
                    break;
                case g::blob:
                    sqlite3_bind_blob(s, rang, v.octets.data(), static_cast<int>(v.octets.size()), SQLITE_STATIC);
                    break;
            }
        }
    });
}

// A field as the file holds it, read plainly.
struct valeur_stockee {
    bool lisible = false;  // the table has a row and the field exists
    int type = SQLITE_NULL;
    std::int64_t entier = 0;
    double reel = 0;
    std::string octets;
};

// Every field of `champs` that `table` holds, from its first row.
void lire_table(connexion& c, const char* table, std::vector<valeur_stockee>& valeurs) {
    const std::string sql = "SELECT * FROM " + nom_sql(table) + " ORDER BY rowid LIMIT 1";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c.db(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        echouer("la copie a ses tables", sqlite3_errmsg(c.db()));
    if (sqlite3_step(s) == SQLITE_ROW) {
        // Each column's field is looked for from the one after the last found:
        // mostly the very next one, as the file's columns follow `champs`.
        std::size_t suivant = 0;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const char* nom = sqlite3_column_name(s, i);
            for (std::size_t j = 0; j < nombre_champs; ++j) {
                const std::size_t k = (suivant + j) % nombre_champs;
                if (std::strcmp(champs[k].table, table) != 0 || std::strcmp(champs[k].nom, nom) != 0) continue;
                valeur_stockee& v = valeurs[k];
                v.lisible = true;
                v.type = sqlite3_column_type(s, i);
                v.entier = sqlite3_column_int64(s, i);
                v.reel = sqlite3_column_double(s, i);
                if (const auto* t = sqlite3_column_text(s, i))
                    v.octets.assign(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
                suivant = k + 1;
                break;
            }
        }
    }
    sqlite3_finalize(s);
}

// The fields of `champs` in `lues`, in its order; a missing row or field, or
// one of another table, is not lisible.
std::vector<valeur_stockee> lire_champs(connexion& c, std::span<const char* const> lues = tables) {
    std::vector<valeur_stockee> valeurs(nombre_champs);
    for (const char* t : lues) lire_table(c, t, valeurs);
    return valeurs;
}

bool est_nombre(const valeur_stockee& v) { return v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT; }

bool trop_long(const valeur_stockee& v) {
    return (v.type == SQLITE_TEXT || v.type == SQLITE_BLOB) && v.octets.size() > octets_maximum;
}

// A text read into a text area or a font name: nothing when unreadable, NULL or too long;
// otherwise the text of the value. `sur` tells whether the bytes were strict UTF-8.
std::optional<texte> texte_attendu(const valeur_stockee& v, bool& sur) {
    sur = true;
    if (!v.lisible || v.type == SQLITE_NULL || trop_long(v)) return std::nullopt;
    const auto t = decoder_utf8(v.octets);
    sur = t.has_value();
    return t.value_or(texte{});
}

std::optional<std::int64_t> entier_entre(const valeur_stockee& v, std::int64_t bas, std::int64_t haut) {
    if (!v.lisible) return std::nullopt;
    if (v.type == SQLITE_INTEGER) {
        if (v.entier < bas || v.entier > haut) return std::nullopt;
        return v.entier;
    }
    if (v.type == SQLITE_FLOAT && v.reel >= static_cast<double>(bas) && v.reel <= static_cast<double>(haut) &&
        std::floor(v.reel) == v.reel)
        return static_cast<std::int64_t>(v.reel);
    return std::nullopt;
}

std::optional<couleur_colorref> couleur_attendue(const valeur_stockee& v) {
    const auto n = entier_entre(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!n) return std::nullopt;
    return static_cast<couleur_colorref>(static_cast<std::int32_t>(*n));
}

std::optional<float> taille_attendue(const valeur_stockee& v) {
    if (!v.lisible || !est_nombre(v)) return std::nullopt;
    const auto points = static_cast<float>(v.reel);
    if (!std::isfinite(points) || !(points > 0)) return std::nullopt;
    return points;
}

std::optional<bool> oui_non_attendu(const valeur_stockee& v) {
    if (!v.lisible || !est_nombre(v)) return std::nullopt;
    return v.reel != 0;
}

std::string contenu(const std::string& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The folder of the copy: a name only, since the copy lives in memory.
const std::filesystem::path dossier_essai = "/vorel_fuzz_base";

// Blocks for SQLite, each after an 8-byte header holding its size.
namespace memoire_sqlite {
inline std::int64_t* bloc(void* p) { return p ? static_cast<std::int64_t*>(p) - 1 : nullptr; }
inline void* allouer(std::int64_t* ancien, int n) {
    auto* b = static_cast<std::int64_t*>(__libc_realloc(ancien, static_cast<std::size_t>(n) + sizeof(std::int64_t)));
    if (b == nullptr) return nullptr;
    *b = n;
    return b + 1;
}
}  // namespace memoire_sqlite

// The shipped file, once in memory, and the fuzzer's connection to the copy.
struct bases {
    sqlite3* modele = nullptr;
    // The template without one of its fields, made the first time it is
    // needed: dropping a column rewrites the table and reads every definition
    // again, which cost more than the rest of an input.
    std::array<std::optional<connexion>, nombre_champs> sans_champ;
    std::optional<connexion> copie;
};

sqlite3* modele_sans(bases& b, std::size_t retire) {
    std::optional<connexion>& m = b.sans_champ[retire];
    if (!m) {
        m.emplace("/vorel_fuzz_base_sans_" + std::to_string(retire));
        m->copier(b.modele);
        m->executer("ALTER TABLE " + nom_sql(champs[retire].table) + " DROP COLUMN " + nom_sql(champs[retire].nom));
    }
    return m->db();
}

bases& preparer_bases() {
    static bases b;
    if (b.copie) return b;
    // SQLite's own memory straight from the C library: the sanitizer's
    // bookkeeping of its many small blocks (a stack trace each) cost more than
    // the rest of an input. SQLite is not instrumented anyway; every block of
    // the program's own code is still checked.
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    static const sqlite3_mem_methods memoire_libc = {
        [](int n) { return memoire_sqlite::allouer(nullptr, n); },
        [](void* p) { __libc_free(memoire_sqlite::bloc(p)); },
        [](void* p, int n) { return memoire_sqlite::allouer(memoire_sqlite::bloc(p), n); },
        [](void* p) { return static_cast<int>(*memoire_sqlite::bloc(p)); },
        [](int n) { return (n + 7) & ~7; },
        [](void*) { return SQLITE_OK; },
        [](void*) {},
        nullptr};
    sqlite3_config(SQLITE_CONFIG_MALLOC, &memoire_libc);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // One thread speaks to SQLite here: its locks, taken at every call, guard nothing.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_initialize();
    // Every file SQLite opens from now on is a memory database: a name
    // starting with "/" is one database shared by the process's connections.
    sqlite3_vfs* memoire = sqlite3_vfs_find("memdb");
    if (memoire == nullptr || sqlite3_vfs_register(memoire, 1) != SQLITE_OK) echouer("SQLite a sa base en mémoire");
    const std::string livree = contenu(VOREL_MODELE);
    if (livree.empty()) echouer("la base livrée se lit", VOREL_MODELE);
    if (sqlite3_open_v2("/vorel_fuzz_base_modele", &b.modele, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        echouer("le modèle s'ouvre");
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(livree.size()));
    std::memcpy(image, livree.data(), livree.size());
    if (sqlite3_deserialize(b.modele, "main", image, static_cast<sqlite3_int64>(livree.size()),
                            static_cast<sqlite3_int64>(livree.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        echouer("le modèle prend la base livrée", sqlite3_errmsg(b.modele));
    b.copie.emplace((dossier_essai / nom_fichier_base).string());
    return b;
}

texte lire_texte(const std::optional<texte>& t) { return t.value_or(substitut_restauration); }

std::int64_t nombre(lecteur& in) {
    // Small numbers often; any 32 bits otherwise, as the journal's numbers are ints.
    const std::uint8_t b = in.octet();
    if (b & 0x80) return static_cast<std::int32_t>(static_cast<std::uint32_t>(in.mot()));
    return b - 64;
}

// 0 to 15 rows mostly, up to 1024 now and then, three times a long game's
// journal: more rows take the same road and only make the minute's inputs
// fewer. Each field typed or numbered.
journal generer_journal(lecteur& in) {
    const std::uint8_t b = in.octet();
    const std::size_t lignes = b < 0xFC ? b % 16 : std::size_t{16} << 2 * (b - 0xFC);
    journal j;
    for (std::size_t k = 0; k < lignes; ++k) {
        entree_journal e;
        e.numero = static_cast<int>(nombre(in));
        e.heure = texte_tape(in);
        e.proposition = texte_tape(in);
        e.lettres_revelees = texte_tape(in);
        e.soluce = texte_tape(in);
        e.lettres_trouvees = static_cast<int>(nombre(in));
        e.lettres_restantes = static_cast<int>(nombre(in));
        e.joueur = texte_tape(in);
        j.push_back(std::move(e));
    }
    return j;
}

// One colour or font chosen for an area, as the menus write it.
struct reglage_choisi {
    zone_texte zone = zone_texte::ref;
    bool est_police = false;
    genre_couleur genre = genre_couleur::fond;
    couleur_colorref couleur = 0;
    police_choisie police;
};

std::vector<reglage_choisi> generer_reglages(lecteur& in) {
    std::vector<reglage_choisi> r(in.octet() % 8);
    for (reglage_choisi& x : r) {
        const std::uint8_t b = in.octet();
        x.zone = zones_texte[b & 0x03];
        x.est_police = b & 0x04;
        if (!x.est_police) {
            x.genre = b & 0x08 ? genre_couleur::texte : genre_couleur::fond;
            x.couleur = static_cast<couleur_colorref>(in.mot());
            if (b & 0x10) x.couleur &= 0x00FFFFFF;  // as the colour picker gives them
            continue;
        }
        x.police.nom = texte_tape(in);
        const std::uint8_t haut = in.octet();
        x.police.taille = static_cast<std::int16_t>(haut << 8 | in.octet());  // the picker's whole points
        x.police.gras = b & 0x08;
        x.police.italique = b & 0x10;
    }
    return r;
}

// The names of the fields that a setting writes.
std::vector<std::string> champs_ecrits_par(const reglage_choisi& r) {
    if (!r.est_police) return {champ_couleur(r.zone, r.genre)};
    champs_police p = champs_police_zone(r.zone);
    return {p.nom, p.taille, p.gras, p.italique};
}

// The journal as the file holds it, read plainly, against what was saved.
void verifier_journal_ecrit(connexion& c, const journal& j) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c.db(),
                           "SELECT numero, heure, proposition, lettres_revelees, soluce, lettres_trouvees, "
                           "lettres_restantes, joueur FROM journal ORDER BY rowid",
                           -1, &s, nullptr) != SQLITE_OK)
        echouer("le journal enregistré a sa table", sqlite3_errmsg(c.db()));
    // The column holds `attendu` in UTF-8; one buffer for every cell of the journal.
    std::string utf8;
    const auto colonne_texte = [&](int i, const texte& attendu) {
        utf8.clear();
        for (const char32_t ch : attendu) ajouter_utf8(utf8, ch);
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return sqlite3_column_type(s, i) == SQLITE_TEXT && t &&
               std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) == utf8;
    };
    const auto colonne_entier = [&](int i) {
        return sqlite3_column_type(s, i) == SQLITE_INTEGER ? std::optional<std::int64_t>(sqlite3_column_int64(s, i))
                                                            : std::nullopt;
    };
    std::size_t k = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (k >= j.size()) echouer("le journal enregistré n'a pas de ligne de trop");
        const entree_journal& e = j[k++];
        exiger(colonne_entier(0) == e.numero, "le numéro s'écrit", "numero");
        exiger(colonne_texte(1, e.heure), "l'heure s'écrit en UTF-8", "heure");
        exiger(colonne_texte(2, e.proposition), "la proposition s'écrit en UTF-8", "proposition");
        exiger(colonne_texte(3, e.lettres_revelees), "les lettres révélées s'écrivent",
               "lettres_revelees");
        exiger(colonne_texte(4, e.soluce), "le texte trouvé s'écrit", "soluce");
        exiger(colonne_entier(5) == e.lettres_trouvees, "le compte trouvé s'écrit", "lettres_trouvees");
        exiger(colonne_entier(6) == e.lettres_restantes, "le reste s'écrit", "lettres_restantes");
        exiger(colonne_texte(7, e.joueur), "le joueur s'écrit en UTF-8", "joueur");
    }
    sqlite3_finalize(s);
    exiger(k == j.size(), "chaque ligne du journal s'écrit, la dernière comprise");
}

// Field by field, so that a failure names the one that went wrong.
void comparer_journaux(const journal& relu, const journal& attendu) {
    exiger(relu.size() == attendu.size(), "le journal revient avec toutes ses lignes");
    for (std::size_t k = 0; k < relu.size(); ++k) {
        const entree_journal& r = relu[k];
        const entree_journal& a = attendu[k];
        exiger(r.numero == a.numero, "le numéro revient", "numero");
        exiger(r.heure == a.heure, "l'heure revient", "heure");
        exiger(r.proposition == a.proposition, "la proposition revient", "proposition");
        exiger(r.lettres_revelees == a.lettres_revelees, "les lettres révélées reviennent", "lettres_revelees");
        exiger(r.soluce == a.soluce, "le texte trouvé revient", "soluce");
        exiger(r.lettres_trouvees == a.lettres_trouvees, "le compte trouvé revient", "lettres_trouvees");
        exiger(r.lettres_restantes == a.lettres_restantes, "le reste revient", "lettres_restantes");
        exiger(r.joueur == a.joueur, "le joueur revient", "joueur");
    }
}

void comparer_apparences(const apparence& relue, const apparence& attendue) {
    for (const zone_texte z : zones_texte) {
        const std::string n = nom_zone(z);
        const reglages_zone& r = relue[z];
        const reglages_zone& a = attendue[z];
        exiger(r.fond == a.fond, "la couleur de fond revient", n.c_str());
        exiger(r.couleur_texte == a.couleur_texte, "la couleur du texte revient", n.c_str());
        exiger(r.police.nom == a.police.nom, "le nom de police revient", n.c_str());
        exiger(r.police.taille == a.police.taille, "la taille de police revient", n.c_str());
        exiger(r.police.gras == a.police.gras, "le gras revient", n.c_str());
        exiger(r.police.italique == a.police.italique, "l'italique revient", n.c_str());
    }
}

void essayer(lecteur in) {
    bases& b = preparer_bases();
    connexion& c = *b.copie;

    const std::uint8_t options = in.octet();
    const std::uint8_t champ_retire = in.octet() % nombre_champs;
    // A field dropped, unless it is the one of "compteurs": a table keeps at least one column.
    const bool retire = (options & 0x10) && std::strcmp(champs[champ_retire].table, "compteurs") != 0;
    c.copier(retire ? modele_sans(b, champ_retire) : b.modele);
    bool table_vide[3] = {};
    const bool champ_de_partie_retire = retire && std::strcmp(champs[champ_retire].table, "données") == 0;
    const std::string champ_de_reglage_retire = retire && !champ_de_partie_retire ? champs[champ_retire].nom : "";
    std::vector<valeur_generee> valeurs;
    for (std::size_t k = 0; k < nombre_champs; ++k) valeurs.push_back(generer_valeur(in));
    if (retire) valeurs[champ_retire] = {};  // its value has nowhere to go
    for (const char* t : tables) ecrire_valeurs(c, t, valeurs);
    if (options & 0x08) {
        // A second row in each table, never read nor written.
        for (const char* t : tables)
            c.executer("INSERT INTO " + nom_sql(t) + " SELECT * FROM " + nom_sql(t) + " ORDER BY rowid LIMIT 1");
        if (!(retire && champ_retire == 0))
            c.executer("UPDATE \"données\" SET \"base\" = 'DEUXIÈME' "
                       "WHERE rowid > (SELECT min(rowid) FROM \"données\")");
    }
    for (int t = 0; t < 3; ++t) {
        if (options & (1 << t)) {
            c.executer("DELETE FROM " + nom_sql(tables[t]));
            table_vide[t] = true;
        }
    }

    const std::vector<valeur_stockee> stockees = lire_champs(c);
    const std::string avant = c.octets();

    etat_partie etat;
    auto demarre = demarrer_programme(dossier_essai, etat);
    exiger(std::holds_alternative<demarrage>(demarre), "une base aux trois tables démarre");
    std::optional<demarrage> d{std::move(std::get<demarrage>(demarre))};
    exiger(c.tient(avant), "le démarrage n'écrit rien dans le fichier");

    // The texts, in the order of `champs`: base, result, propal, lettres.
    const texte* textes[] = {&etat.ref, &etat.soluce, &etat.propal, &etat.lettres};
    for (int k = 0; k < 4; ++k) {
        bool sur = true;
        const auto attendu = texte_attendu(stockees[static_cast<std::size_t>(k)], sur);
        if (sur) {
            exiger(*textes[k] == lire_texte(attendu), "chaque texte revient tel quel, ou Vide", champs[k].nom);
        } else {
            exiger(*textes[k] != substitut_restauration || stockees[static_cast<std::size_t>(k)].octets == "Vide",
                   "des octets qui ne sont pas de l'UTF-8 donnent quand même un texte", champs[k].nom);
        }
    }
    const auto nb = entier_entre(stockees[4], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    exiger(etat.lettres_restantes == nb.value_or(0), "le reste revient, ou 0");
    exiger(etat.lettres_trouvees == 0, "le compte trouvé repart de 0");
    exiger(etat.instantane == instantane{etat.soluce, etat.lettres, 0, etat.lettres_restantes},
           "l'instantané prend ce qui vient d'être restauré");
    exiger(!etat.erreur_mots && !etat.marque_enregistre, "ni erreur de mots ni marque d'enregistrement");
    // Read as the window reads it, from the store start-up opened.
    const journal journal_1 = lire_journal(d->base);
    exiger(journal_1.empty(), "le journal livré est vide");

    // The appearance: fields 5 to 12 the colours, then four font fields per area.
    for (int k = 0; k < 4; ++k) {
        const reglages_zone& r = d->apparence[zones_texte[static_cast<std::size_t>(k)]];
        exiger(r.fond == couleur_attendue(stockees[5 + static_cast<std::size_t>(k)]), "couleur de fond",
               champs[5 + k].nom);
        exiger(r.couleur_texte == couleur_attendue(stockees[9 + static_cast<std::size_t>(k)]), "couleur du texte",
               champs[9 + k].nom);
    }
    for (int k = 0; k < 4; ++k) {
        const std::size_t premier = 13 + 4 * static_cast<std::size_t>(k);
        const reglages_zone& r = d->apparence[zones_texte[static_cast<std::size_t>(k)]];
        bool sur = true;
        const auto nom = texte_attendu(stockees[premier], sur);
        exiger(!sur || r.police.nom == nom, "nom de police", champs[premier].nom);
        exiger(r.police.taille == taille_attendue(stockees[premier + 1]), "taille de police", champs[premier + 1].nom);
        exiger(r.police.gras == oui_non_attendu(stockees[premier + 2]), "gras", champs[premier + 2].nom);
        exiger(r.police.italique == oui_non_attendu(stockees[premier + 3]), "italique", champs[premier + 3].nom);
    }

    // The save of what was restored, with a journal, as the window saves it:
    // its new rows written, or refused with nothing written.
    journal j = generer_journal(in);
    const etat_partie restaure = etat;
    const bool ecriture_possible = !table_vide[0] && !table_vide[1] && !champ_de_partie_retire;
    journal_en_fichier fichier = d->journal_restaure.fichier;
    changements_journal changements;
    changements.enregistre(journal_1.size());
    // The game's own rule first, then the store.
    const std::optional<message> refus_partie = refus_enregistrer(etat);
    const bool refus = refus_partie || enregistrer_partie(d->base, etat, j, changements, fichier).has_value();
    if (restaure.ref.empty()) {
        exiger(refus_partie == message_reference_absente, "une référence vide n'est pas enregistrée");
    } else {
        exiger(refus != ecriture_possible, "l'enregistrement réussit quand les lignes sont là");
    }
    exiger(etat.marque_enregistre == !refus, "la marque suit l'enregistrement");
    if (refus) exiger(c.tient(avant), "un enregistrement refusé n'écrit rien");

    if (!refus) {
        // The save writes the game's two tables, never the settings'.
        const std::vector<valeur_stockee> enregistrees = lire_champs(c, tables_partie);
        const texte* ecrits[] = {&restaure.ref, &restaure.soluce, &restaure.propal, &restaure.lettres};
        for (int k = 0; k < 4; ++k) {
            const valeur_stockee& v = enregistrees[static_cast<std::size_t>(k)];
            exiger(v.type == SQLITE_TEXT && v.octets == encoder_utf8(*ecrits[k]), "chaque texte s'écrit en UTF-8",
                   champs[k].nom);
            const valeur_stockee& origine = stockees[static_cast<std::size_t>(k)];
            if (origine.type == SQLITE_TEXT && !trop_long(origine) && decoder_utf8(origine.octets))
                exiger(v.octets == origine.octets, "un texte tapé revient octet pour octet", champs[k].nom);
        }
        const valeur_stockee& nb_ecrit = enregistrees[4];
        exiger(nb_ecrit.type == SQLITE_INTEGER && nb_ecrit.entier == restaure.lettres_restantes,
               "le reste s'écrit en nombre");
        verifier_journal_ecrit(c, j);

        // Then what changed alone: checks undone from the end, players renamed, checks added.
        changements.enregistre(j.size());
        for (std::size_t n = in.octet() % (j.size() + 1); n > 0; --n) {
            j.pop_back();
            changements.retiree(j.size());
        }
        for (std::size_t n = in.octet() % 4; n > 0 && !j.empty(); --n) {
            const std::size_t rang = in.octet() % j.size();
            j[rang].joueur = texte_tape(in);
            changements.renommee(rang);
        }
        for (entree_journal& e : generer_journal(in)) j.push_back(std::move(e));
        exiger(!enregistrer_partie(d->base, etat, j, changements, fichier).has_value(),
               "un enregistrement de ce qui a changé réussit après un enregistrement réussi");
        verifier_journal_ecrit(c, j);
    }

    // Colours and fonts chosen in the menus: each written as one statement,
    // refused whole when its row or one of its fields is missing.
    apparence attendue = d->apparence;
    bool reglage_ecrit = false;
    for (const reglage_choisi& r : generer_reglages(in)) {
        const std::vector<std::string> ecrits = champs_ecrits_par(r);
        const bool possible = !table_vide[2] && std::find(ecrits.begin(), ecrits.end(), champ_de_reglage_retire) ==
                                                    ecrits.end();
        const std::string avant_reglage = possible ? std::string() : c.octets();
        const auto refus_reglage = r.est_police ? ecrire_police(d->base, r.zone, r.police)
                                                : ecrire_couleur(d->base, r.zone, r.genre, r.couleur);
        exiger(refus_reglage.has_value() != possible, "un réglage s'écrit quand sa ligne et ses champs sont là",
               ecrits.front().c_str());
        if (refus_reglage) {
            exiger(c.tient(avant_reglage), "un réglage refusé n'écrit rien", ecrits.front().c_str());
            continue;
        }
        reglage_ecrit = true;
        reglages_zone& z = attendue[r.zone];
        if (!r.est_police) {
            (r.genre == genre_couleur::fond ? z.fond : z.couleur_texte) = r.couleur;
            continue;
        }
        // A size of 0 or less is stored as chosen and read back as no size.
        z.police = {r.police.nom, r.police.taille > 0 ? std::optional<float>(static_cast<float>(r.police.taille))
                                                      : std::nullopt,
                    r.police.gras, r.police.italique};
    }
    // Nothing written: the file is, byte for byte, the one just restored
    // (checked above), and a second start-up could only give the same back.
    if (refus && !reglage_ecrit) return;
    d.reset();

    etat_partie encore;
    auto d2 = demarrer_programme(dossier_essai, encore);
    exiger(std::holds_alternative<demarrage>(d2), "la base démarre encore après l'enregistrement");
    const demarrage& relu = std::get<demarrage>(d2);
    exiger(encore.ref == restaure.ref && encore.soluce == restaure.soluce && encore.propal == restaure.propal &&
               encore.lettres == restaure.lettres && encore.lettres_restantes == restaure.lettres_restantes,
           "ce qui a été enregistré revient tel quel");
    comparer_journaux(lire_journal(relu.base), refus ? journal_1 : j);
    comparer_apparences(relu.apparence, attendue);
}

}  // namespace
}  // namespace vorel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    vorel::essayer({octets, taille});
    return 0;
}
