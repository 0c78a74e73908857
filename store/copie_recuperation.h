#pragma once

#include <filesystem>
#include <optional>

#include "base_partie.h"
#include "core/etat_partie.h"
#include "core/journal.h"
#include "core/textes_partie.h"

namespace vorel {

// The game as a recovery copy kept it.
struct partie_gardee {
    textes_partie textes;
    vorel::journal journal;
};

// The recovery copy of one game file, "vorel.mdb.recuperation" beside it: a
// database of its own that holds what "Enregistrer" would write (the game
// file itself is written by "Enregistrer" alone), so that a program that
// ends without a save, killed or on a power cut, leaves the game behind.
class copie_recuperation {
public:
    explicit copie_recuperation(const std::filesystem::path& fichier_partie);

    const std::filesystem::path& fichier() const { return fichier_; }
    bool existe() const;

    // Writes the game as "Enregistrer" would, all or nothing: the copy holds
    // this game or the one before. The first write of a run makes the file
    // whole under another name, then puts it in place in one rename; the
    // file is then kept open. With `journal_garde`, the journal this copy
    // holds is still `j` and only the texts and the count are written: a
    // refresh while the user types costs nothing of a long journal. False
    // when nothing was written: a store or disk error, or what "Enregistrer"
    // refuses (no reference text, a value over the bound).
    bool ecrire(const etat_partie& etat, const journal& j, bool journal_garde = false);

    // The copy, closed first; nothing left of it.
    void supprimer();

    // What the copy holds; nothing when there is none or a text or the count
    // cannot be read.
    std::optional<partie_gardee> lire() const;

private:
    std::filesystem::path fichier_;
    std::optional<base_partie> base_;  // open from the first write of the run
};

}  // namespace vorel
