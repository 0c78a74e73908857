#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QObject>

#include "core/etat_partie.h"
#include "core/journal.h"
#include "store/base_partie.h"
#include "store/copie_recuperation.h"

class QTimer;

namespace vorel {

class source_journal;
class partie_en_cours;

// One number per journal entry, new each time an entry comes into the
// journal or changes: two journals are compared without a copy of either,
// and without reading their texts. An entry taken out and put back (an undo,
// then a redo) counts as changed.
using versions_journal = std::vector<std::uint64_t>;

// What start-up found of a recovery copy, and what the user chose.
struct reprise_partie {
    // What the game file holds.
    textes_partie enregistres;
    // The copy's journal, when the user took the copy back.
    std::optional<vorel::journal> journal_repris;
};

// At start-up, with the game restored from `base` into `etat` and its
// journal `journal_enregistre`: a recovery copy that holds something else
// than the game file is offered in a message box; Yes puts it into `etat` (texts and
// remaining count) and gives its journal, which stays unsaved; No removes
// the copy and the saved game opens.
reprise_partie proposer_reprise(const base_partie& base, const journal& journal_enregistre, etat_partie& etat);

// Keeps the recovery copy of the game in progress: a few seconds after each
// change that "Enregistrer" has not written, the copy holds what it would
// write; once the game is back to what the game file holds (saved, or
// undone to it), there is no copy.
class recuperation_partie : public QObject {
    Q_OBJECT

public:
    recuperation_partie(partie_en_cours& partie, reprise_partie reprise, QObject* parent);

    // "Enregistrer" wrote the game: the copy goes.
    void partie_enregistree();
    // The program ends as the user asked: the copy goes.
    void partie_quittee();
    // Now, before the program ends without a question (a signal, a logout).
    void garder();

    // Every this often the game is looked at.
    static constexpr int intervalle_ms = 2000;

signals:
    // Before each look: the window reads its areas into the game.
    void lecture_demandee();

private:
    void suivre_journal(const source_journal& source);
    // `journal` nothing: the saved journal, not read yet.
    bool differe_de(const textes_partie& textes, const versions_journal* journal) const;
    std::uint64_t nouvelle_version() { return ++derniere_version_; }

    partie_en_cours& partie_;
    copie_recuperation copie_;
    QTimer* minuterie_;

    versions_journal journal_;  // the game's, kept as it changes
    std::uint64_t derniere_version_ = 0;
    // Since start-up: for a saved journal not read yet, or replaced unread.
    bool journal_change_ = false;

    textes_partie enregistres_;
    std::optional<versions_journal> journal_enregistre_;  // nothing until read
    // What the copy holds, when there is one that this run wrote or took back.
    std::optional<textes_partie> copie_textes_;
    versions_journal copie_journal_;
};

}  // namespace vorel
