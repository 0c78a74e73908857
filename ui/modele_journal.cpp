/*
 * Keeps the journal's entries in order and presents them as a table, one row per entry. Rows are
 * added and removed at the end, or all replaced at once, and the views learn of each change
 * through the model's begin and end calls or dataChanged. A player's name typed in a view makes a
 * detour: setData only emits it, the game cleans it and calls nommer, and nommer writes the cell.
 */
#include "modele_journal.h"

#include <QDateTime>
#include <QLocale>

#include "conversion_texte.h"
#include "core/catalogue.h"

namespace vorel {

QString heure_montree(const texte& heure_iso) {
    const QString texte_heure = vers_qstring(heure_iso);
    // Shown as stored, with no time zone: a local QDateTime would move a time
    // that the clock skipped, and ask the C library for the zone in every
    // time cell painted.
    const QDate jour = QDate::fromString(texte_heure.left(10), Qt::ISODate);
    // In "2024-03-31T02:30:00", the first 10 characters are the date, index 10 is the separator
    // and the time starts at 11.
    const QTime moment = QTime::fromString(texte_heure.mid(11), Qt::ISODate);
    const bool separes = texte_heure.size() > 10 && (texte_heure[10] == u'T' || texte_heure[10] == u' ');
    // A stored time that does not parse is shown as it stands, so its cell still tells what the
    // journal holds.
    if (!separes || !jour.isValid() || !moment.isValid()) return texte_heure;
    static const QLocale francais(QLocale::French);
    return francais.toString(QDateTime(jour, moment, Qt::UTC), vers_qstring(textes_journal::format_heure));
}

modele_journal::modele_journal(QObject* parent) : QAbstractTableModel(parent) {}

void modele_journal::ajouter(entree_journal e) {
    const int rang = static_cast<int>(entrees_.size());
    // With 3 entries the new row is 3; the views must be told before the vector grows.
    beginInsertRows({}, rang, rang);
    entrees_.push_back(std::move(e));
    endInsertRows();
}

// The journal must not be empty, since back() needs an entry. Undoing a check takes its entry from
// here and keeps it for the redo.
entree_journal modele_journal::retirer_derniere() {
    const int rang = static_cast<int>(entrees_.size()) - 1;
    beginRemoveRows({}, rang, rang);
    entree_journal e = std::move(entrees_.back());
    entrees_.pop_back();
    endRemoveRows();
    return e;
}

void modele_journal::remplacer(journal j) {
    beginResetModel();
    entrees_ = std::move(j);
    endResetModel();
}

// A table has no child rows: a valid parent, which is a cell, gets 0.
int modele_journal::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entrees_.size());
}

int modele_journal::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnes; }

QVariant modele_journal::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const bool nombre_montre = index.column() == numero || index.column() == nombre ||
                               index.column() == trouvees || index.column() == restantes;
    if (role == Qt::TextAlignmentRole && nombre_montre) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const entree_journal& e = entrees_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case numero: return e.numero;
        // Editing and reading by role get the stored text, display the French form.
        case heure: return role == Qt::EditRole ? vers_qstring(e.heure) : heure_montree(e.heure);
        case joueur: return vers_qstring(e.joueur);
        case proposition: return vers_qstring(e.proposition);
        case revelees: return vers_qstring(e.lettres_revelees);
        // Counted from the revealed letters at each call, so it cannot disagree with the column
        // before it.
        case nombre: return static_cast<int>(e.lettres_revelees.size());
        case soluce: return vers_qstring(e.soluce);
        case trouvees: return e.lettres_trouvees;
        case restantes: return e.lettres_restantes;
        default: return {};
    }
}

QVariant modele_journal::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by section, so the titles must stay in the order of the columns.
    const char32_t* const titres[] = {
        textes_journal::colonne_numero,   textes_journal::colonne_heure,    textes_journal::colonne_joueur,
        textes_journal::colonne_proposition, textes_journal::colonne_revelees, textes_journal::colonne_nombre,
        textes_journal::colonne_soluce,   textes_journal::colonne_trouvees, textes_journal::colonne_restantes};
    if (section < 0 || section >= colonnes) return {};
    return vers_qstring(titres[section]);
}

Qt::ItemFlags modele_journal::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == joueur) f |= Qt::ItemIsEditable;
    return f;
}

bool modele_journal::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (!index.isValid() || index.column() != joueur || role != Qt::EditRole) return false;
    // Nothing is stored yet: the row changes only if the receiver of the signal calls nommer.
    emit joueur_saisi(index.row(), depuis_qstring(valeur.toString()));
    return true;
}

bool modele_journal::nommer(int rang, texte nom) {
    texte& joueur_nomme = entrees_[static_cast<std::size_t>(rang)].joueur;
    // An unchanged name returns false, and the game is then not marked as modified.
    if (nom == joueur_nomme) return false;
    joueur_nomme = std::move(nom);
    const QModelIndex i = index(rang, joueur);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

}  // namespace vorel
