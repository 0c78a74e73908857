// Arbitrary field values in a copy of the shipped "vorel.mdb": NULL, numbers,
// texts and blobs of any bytes and of any length, rows missing or doubled, a
// field dropped. Then start-up's restore, a save of what it restored and a
// restore again. Aborts as soon as a restore rule breaks, the restore writes
// to the file, or what the user could have typed does not come back byte for byte.
//
// Input: one byte of options, one byte naming a field, then for each field in
// turn one byte of kind followed by its value (see ecrire_valeur).
#include <sqlite3.h>
#include <unistd.h>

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
#include <string>
#include <variant>
#include <vector>

#include "core/catalogue.h"
#include "store/demarrer_programme.h"
#include "store/enregistrer_partie.h"
#include "store/noms_base.h"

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

std::string encoder_utf8(char32_t c) {
    std::string s;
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
    return s;
}

std::string encoder_utf8(const texte& t) {
    std::string s;
    for (const char32_t c : t) s += encoder_utf8(c);
    return s;
}

// Strict UTF-8, as a user's typing gives it; nothing for any other bytes.
std::optional<texte> decoder_utf8(const std::string& s) {
    texte t;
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
constexpr char32_t frequents[] = U"AZÉÈŒÆaéœµ *'’?\\\r\n\t.!0\u00A0\u2028\U0001F600";

class connexion {
public:
    explicit connexion(const std::string& fichier) {
        if (sqlite3_open_v2(fichier.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            echouer("la copie de la base s'ouvre", sqlite3_errmsg(db_));
        // A missing field named in double quotes must fail, not read as a string.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    }
    ~connexion() { sqlite3_close(db_); }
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

private:
    sqlite3* db_ = nullptr;
};

std::string nom_sql(const char* nom) { return std::string("\"") + nom + "\""; }

// One field's value, as the kind byte says.
void ecrire_valeur(connexion& c, const champ& f, lecteur& in) {
    const std::uint8_t genre = in.octet() % 9;
    if (genre == 0) return;  // the shipped value
    const std::string sql = "UPDATE " + nom_sql(f.table) + " SET " + nom_sql(f.nom) + " = ?1";
    std::string octets;
    switch (genre) {
        case 1:
            c.executer(sql, [](sqlite3_stmt* s) { sqlite3_bind_null(s, 1); });
            return;
        case 2: {
            // Small numbers often, for the counts and the flags; any 64 bits otherwise.
            const std::uint8_t taille = in.octet();
            const std::int64_t v = taille & 0x80 ? static_cast<std::int64_t>(in.mot())
                                                 : static_cast<std::int64_t>(static_cast<std::int8_t>(in.octet()));
            c.executer(sql, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, v); });
            return;
        }
        case 3: {
            const std::uint64_t bits = in.mot();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isnan(v)) v = 0;  // SQLite stores NaN as NULL
            c.executer(sql, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 1, v); });
            return;
        }
        case 4:
        case 5: {  // any bytes, as text or as a blob
            const std::size_t n = in.octet();
            for (std::size_t k = 0; k < n && !in.fini(); ++k) octets += static_cast<char>(in.octet());
            if (genre == 5) {
                c.executer(sql, [&](sqlite3_stmt* s) {
                    sqlite3_bind_blob(s, 1, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
                });
                return;
            }
            break;
        }
        case 6:
        case 7: {  // what a user could type: characters, a few or many
            const std::size_t n = in.octet() % 32;
            for (std::size_t k = 0; k < n && !in.fini(); ++k) {
                const std::uint8_t b = in.octet();
                if (b >= 0xF0) {
                    std::uint32_t v = 0;
                    for (int j = 0; j < 3; ++j) v = v << 8 | in.octet();
                    octets += encoder_utf8(scalaire(v));
                } else {
                    octets += encoder_utf8(frequents[b % (std::size(frequents) - 1)]);
                }
            }
            if (genre == 7 && !octets.empty()) {
                // Around the length limit, or far past it.
                constexpr std::size_t tailles[] = {600, 601, octets_maximum - 1, octets_maximum,
                                                   octets_maximum + 1, 4 * octets_maximum};
                const std::size_t cible = tailles[in.octet() % std::size(tailles)];
                std::string long_texte;
                while (long_texte.size() + octets.size() <= cible) long_texte += octets;
                for (const char o : octets) {  // whole characters only, up to the target size
                    if (long_texte.size() >= cible) break;
                    long_texte += o;
                }
                while (!decoder_utf8(long_texte)) long_texte.pop_back();
                octets = std::move(long_texte);
            }
            break;
        }
        case 8: {  // a whole number written as text, which the column's affinity may turn into a number
            octets = std::to_string(static_cast<std::int8_t>(in.octet()));
            break;
        }
    }
    c.executer(sql, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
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

valeur_stockee lire(connexion& c, const champ& f) {
    valeur_stockee v;
    const std::string sql = "SELECT " + nom_sql(f.nom) + " FROM " + nom_sql(f.table) + " ORDER BY rowid LIMIT 1";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c.db(), sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return v;  // no such field
    if (sqlite3_step(s) == SQLITE_ROW) {
        v.lisible = true;
        v.type = sqlite3_column_type(s, 0);
        v.entier = sqlite3_column_int64(s, 0);
        v.reel = sqlite3_column_double(s, 0);
        if (const auto* t = sqlite3_column_text(s, 0))
            v.octets.assign(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    }
    sqlite3_finalize(s);
    return v;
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

void ecrire_fichier(const std::string& fichier, const std::string& octets) {
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f) echouer("la copie de la base s'écrit");
}

// The folder of the copy, in memory when the machine has /dev/shm.
const std::filesystem::path& dossier_essai() {
    static const std::filesystem::path dossier = [] {
        std::filesystem::path racine = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                          : std::filesystem::temp_directory_path();
        auto d = racine / ("vorel_fuzz_base_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] { std::filesystem::remove_all(dossier_essai()); });
        return d;
    }();
    return dossier;
}

const std::string& base_livree() {
    static const std::string octets = contenu(VOREL_BASE_LIVREE);
    return octets;
}

texte lire_texte(const std::optional<texte>& t) { return t.value_or(substitut_restauration); }

void essayer(lecteur in) {
    const std::string fichier = (dossier_essai() / nom_fichier_base).string();
    ecrire_fichier(fichier, base_livree());

    const std::uint8_t options = in.octet();
    const std::uint8_t champ_retire = in.octet() % nombre_champs;
    bool table_vide[3] = {};
    bool champ_de_partie_retire = false;
    {
        connexion c(fichier);
        for (const champ& f : champs) ecrire_valeur(c, f, in);
        if (options & 0x08) {
            // A second row in each table, never read nor written.
            for (const char* t : tables)
                c.executer("INSERT INTO " + nom_sql(t) + " SELECT * FROM " + nom_sql(t) + " ORDER BY rowid LIMIT 1");
            c.executer("UPDATE \"données\" SET \"base\" = 'DEUXIÈME' WHERE rowid > (SELECT min(rowid) FROM \"données\")");
        }
        for (int t = 0; t < 3; ++t) {
            if (options & (1 << t)) {
                c.executer("DELETE FROM " + nom_sql(tables[t]));
                table_vide[t] = true;
            }
        }
        if (options & 0x10) {
            const champ& f = champs[champ_retire];
            if (std::strcmp(f.table, "compteurs") != 0) {  // a table keeps at least one column
                c.executer("ALTER TABLE " + nom_sql(f.table) + " DROP COLUMN " + nom_sql(f.nom));
                champ_de_partie_retire = std::strcmp(f.table, "données") == 0;
            }
        }
    }

    std::vector<valeur_stockee> stockees;
    {
        connexion c(fichier);
        for (const champ& f : champs) stockees.push_back(lire(c, f));
    }
    const std::string avant = contenu(fichier);

    etat_partie etat;
    auto demarre = demarrer_programme(dossier_essai(), etat);
    exiger(std::holds_alternative<demarrage>(demarre), "une base aux trois tables démarre");
    std::optional<demarrage> d{std::move(std::get<demarrage>(demarre))};
    exiger(contenu(fichier) == avant, "le démarrage n'écrit rien dans le fichier");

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

    // The appearance: fields 5 to 12 the colours, then four font fields per area.
    constexpr zone_texte zones_couleur[] = {zone_texte::ref, zone_texte::soluce, zone_texte::propal,
                                            zone_texte::lettres};
    for (int k = 0; k < 4; ++k) {
        const reglages_zone& r = d->apparence[zones_couleur[k]];
        exiger(r.fond == couleur_attendue(stockees[5 + static_cast<std::size_t>(k)]), "couleur de fond",
               champs[5 + k].nom);
        exiger(r.ecriture == couleur_attendue(stockees[9 + static_cast<std::size_t>(k)]), "couleur du texte",
               champs[9 + k].nom);
    }
    constexpr zone_texte zones_police[] = {zone_texte::ref, zone_texte::soluce, zone_texte::propal,
                                           zone_texte::lettres};
    for (int k = 0; k < 4; ++k) {
        const std::size_t premier = 13 + 4 * static_cast<std::size_t>(k);
        const reglages_zone& r = d->apparence[zones_police[k]];
        bool sur = true;
        const auto nom = texte_attendu(stockees[premier], sur);
        exiger(!sur || r.police.nom == nom, "nom de police", champs[premier].nom);
        exiger(r.police.taille == taille_attendue(stockees[premier + 1]), "taille de police", champs[premier + 1].nom);
        exiger(r.police.gras == oui_non_attendu(stockees[premier + 2]), "gras", champs[premier + 2].nom);
        exiger(r.police.italique == oui_non_attendu(stockees[premier + 3]), "italique", champs[premier + 3].nom);
    }

    // The save of what was restored: written whole, or refused with nothing written.
    const etat_partie restaure = etat;
    const bool ecriture_possible = !table_vide[0] && !table_vide[1] && !champ_de_partie_retire;
    const auto refus = enregistrer_partie(d->base, etat);
    if (restaure.ref.empty()) {
        exiger(refus == message_reference_absente, "une référence vide n'est pas enregistrée");
    } else {
        exiger(refus.has_value() != ecriture_possible, "l'enregistrement réussit quand les lignes sont là");
    }
    exiger(etat.marque_enregistre == !refus, "la marque suit l'enregistrement");
    const std::string apres_enregistrement = contenu(fichier);
    if (refus) exiger(apres_enregistrement == avant, "un enregistrement refusé n'écrit rien");
    const apparence apparence_1 = d->apparence;
    d.reset();

    if (!refus) {
        connexion c(fichier);
        const texte* ecrits[] = {&restaure.ref, &restaure.soluce, &restaure.propal, &restaure.lettres};
        for (int k = 0; k < 4; ++k) {
            const valeur_stockee v = lire(c, champs[k]);
            exiger(v.type == SQLITE_TEXT && v.octets == encoder_utf8(*ecrits[k]), "chaque texte s'écrit en UTF-8",
                   champs[k].nom);
            const valeur_stockee& origine = stockees[static_cast<std::size_t>(k)];
            if (origine.type == SQLITE_TEXT && !trop_long(origine) && decoder_utf8(origine.octets))
                exiger(v.octets == origine.octets, "un texte tapé revient octet pour octet", champs[k].nom);
        }
        const valeur_stockee nb_ecrit = lire(c, champs[4]);
        exiger(nb_ecrit.type == SQLITE_INTEGER && nb_ecrit.entier == restaure.lettres_restantes,
               "le reste s'écrit en nombre");
    }

    etat_partie encore;
    auto d2 = demarrer_programme(dossier_essai(), encore);
    exiger(std::holds_alternative<demarrage>(d2), "la base démarre encore après l'enregistrement");
    exiger(encore.ref == restaure.ref && encore.soluce == restaure.soluce && encore.propal == restaure.propal &&
               encore.lettres == restaure.lettres && encore.lettres_restantes == restaure.lettres_restantes,
           "ce qui a été enregistré revient tel quel");
    for (const zone_texte z : zones_police)
        exiger(std::get<demarrage>(d2).apparence[z] == apparence_1[z], "l'enregistrement ne touche pas à l'apparence");
}

}  // namespace
}  // namespace vorel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    vorel::essayer({octets, taille});
    return 0;
}
