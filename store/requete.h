#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vorel {

// One prepared statement, finalised when it goes. The first failure, of the
// preparation or of a bind, is kept and returned by executer(), so that a
// caller checks one code only.
class requete {
public:
    requete(sqlite3* db, std::string_view sql);
    ~requete();
    requete(const requete&) = delete;
    requete& operator=(const requete&) = delete;

    // SQLite numbers bound parameters from 1 and result columns from 0.
    void lier_entier(int rang, std::int64_t valeur);
    void lier_texte(int rang, const std::string& utf8);

    int code() const { return code_; }  // SQLITE_OK until something failed
    int executer();                     // SQLITE_ROW, SQLITE_DONE or the failure
    sqlite3_stmt* instruction() const { return stmt_; }

private:
    void garder(int code);

    sqlite3_stmt* stmt_ = nullptr;
    int code_;
};

}  // namespace vorel
