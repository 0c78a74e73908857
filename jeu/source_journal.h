#pragma once

#include <QAbstractTableModel>

#include "core/catalogue.h"
#include "core/changements_journal.h"
#include "core/journal.h"

namespace vorel {

// The journal as the table of its window shows it, newest last: one value
// a column, counts in words, the revealed letters grouped, and every cell's
// whole text on hover. The player column is the one that the game master
// edits; the game names the player.
class source_journal : public QAbstractTableModel {
    Q_OBJECT

public:
    enum colonne {
        numero,
        jour,  // shown where it changes; the whole time shows on hover
        heure,
        joueur,
        proposition,
        revelees,
        nombre,
        soluce,
        trouvees,
        restantes,
        colonnes
    };

    explicit source_journal(QObject* parent);

    const journal& entrees() const { return entrees_; }
    // What changed since the file last held the journal, for the save.
    const changements_journal& changements() const { return changements_; }
    void ajouter(entree_journal e);
    entree_journal retirer_derniere();
    // The journal of another game, or of none.
    void remplacer(journal j);
    // The journal that the file holds.
    void restaurer(journal j);
    // The file now holds the journal as it stands.
    void enregistre() { changements_.enregistre(entrees_.size()); }
    // Whether the name differed.
    bool nommer(int rang, texte nom);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;

signals:
    // A name typed in the player column, for the game to take.
    void joueur_saisi(int rang, texte nom);

private:
    // What the cell of `colonne_montree` of the entry `e`, at `rang`, shows.
    QString texte_montre(const entree_journal& e, int rang, int colonne_montree) const;

    journal entrees_;
    changements_journal changements_;
};

// A journal time as the window shows it on hover, in French; the stored text
// itself when it is not a time. `format` picks a part of it.
QString heure_montree(const texte_utf8& heure_iso, const char32_t* format = textes_journal::format_heure);

}  // namespace vorel
