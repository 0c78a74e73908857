#pragma once

// What the program itself, not its files, asks of the operating system, with
// one answer for Linux and one for Windows (store/systeme_fichiers.h has the
// files').
namespace vorel::systeme {

// The user's data folder, as the help names it.
const char32_t* dossier_donnees_decrit();

// Where the answers to --help, --version and a bad option go. A Windows
// program with a window has no console of its own: started from one, it
// writes to that one; redirected to a file or a pipe, there. Nothing to do
// on Linux.
void relier_console();

// Whether a desktop is always there to show a window on (Windows), rather
// than only when the environment names a display (X11, Wayland).
bool bureau_toujours_present();

// Whether the program's fonts ("MS Sans Serif", "Courier New") must be
// replaced by close ones: Windows has them.
bool polices_a_substituer();

}  // namespace vorel::systeme
