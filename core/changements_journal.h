#pragma once

#include <cstddef>
#include <set>

namespace vorel {

// What the game did to its journal since the file last held it: the save
// writes that alone, at a cost that follows the changes and not the
// journal's length. Entries past gardees() are new to the file.
class changements_journal {
public:
    // The file holds the journal's `taille` entries as they stand.
    void enregistre(std::size_t taille) {
        gardees_ = taille;
        renommees_.clear();
        remplace_ = false;
    }
    // The last entry, at `rang`, left the journal (an undo).
    void retiree(std::size_t rang) {
        if (rang < gardees_) gardees_ = rang;
        renommees_.erase(renommees_.lower_bound(gardees_), renommees_.end());
    }
    // The player of the entry at `rang` changed.
    void renommee(std::size_t rang) {
        if (rang < gardees_) renommees_.insert(rang);
    }
    // Another game's journal took its place ("Initialiser", a cleared page):
    // nothing that the file held belongs to the game any more.
    void remplacee() {
        gardees_ = 0;
        renommees_.clear();
        remplace_ = true;
    }

    std::size_t gardees() const { return gardees_; }
    // Ranks below gardees() whose player changed, in order.
    const std::set<std::size_t>& renommees() const { return renommees_; }
    bool remplace() const { return remplace_; }

private:
    std::size_t gardees_ = 0;
    std::set<std::size_t> renommees_;
    bool remplace_ = false;
};

}  // namespace vorel
