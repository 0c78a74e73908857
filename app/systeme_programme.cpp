#include "systeme_programme.h"

#include "core/catalogue.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace vorel::systeme {

#ifdef _WIN32

namespace {

UINT page_console = 0;

// The console's own code page back, as the user had it.
void rendre_page_console() { SetConsoleOutputCP(page_console); }

// A stream already leads somewhere (a file, a pipe, a console given by the caller).
bool flux_relie(DWORD quel) {
    const HANDLE h = GetStdHandle(quel);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void relier_console() {
    const bool sortie = flux_relie(STD_OUTPUT_HANDLE);
    const bool erreurs = flux_relie(STD_ERROR_HANDLE);
    if ((sortie && erreurs) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!sortie) std::freopen("CONOUT$", "w", stdout);
    if (!erreurs) std::freopen("CONOUT$", "w", stderr);
    // The texts are UTF-8: "Utilisation", "é" shown as typed.
    page_console = GetConsoleOutputCP();
    if (page_console != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) std::atexit(rendre_page_console);
}

bool bureau_toujours_present() { return true; }

const char32_t* dossier_donnees_decrit() { return textes_ligne_commande::donnees_windows; }

bool polices_a_substituer() { return false; }

#else

void relier_console() {}

bool bureau_toujours_present() { return false; }

const char32_t* dossier_donnees_decrit() { return textes_ligne_commande::donnees_linux; }

bool polices_a_substituer() { return true; }

#endif

}  // namespace vorel::systeme
