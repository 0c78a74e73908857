/*
 * Holds the journal entries and serves them to a Qt view, one row an entry, with the text of each
 * cell worked out on request from the stored entry. Changes to the rows stand between the begin
 * and end calls that views rely on, and removals, renamings and whole replacements are also noted
 * in the record of changes that a save reads. A name typed in a cell does not change the entry: it
 * leaves as a signal, and the table changes when `nommer` is called.
 */
#include "source_journal.h"

#include <QDateTime>
#include <QLocale>

#include "conversion_texte.h"
#include "core/alphabet_jeu.h"
#include "core/catalogue.h"
#include "core/nom_joueur.h"
#include "infobulle.h"
#include "polices.h"

namespace vorel {

QString heure_montree(const texte_utf8& heure_iso, const char32_t* format) {
    const QString texte_heure = vers_qstring_utf8(heure_iso);
    // Shown as stored, with no time zone: a local QDateTime would move a time
    // that the clock skipped, and ask the C library for the zone in every
    // time cell painted.
    const QDate jour = QDate::fromString(texte_heure.left(10), Qt::ISODate);
    // For "2024-05-03T14:07:09" the date is the first 10 characters, the separator stands at index
    // 10 and the time starts at 11. On a shorter text `mid` gives an empty string, so the time is
    // invalid and the stored text is returned.
    const QTime moment = QTime::fromString(texte_heure.mid(11), Qt::ISODate);
    // The size is tested first, since index 10 does not exist in a bare date of 10 characters.
    const bool separes = texte_heure.size() > 10 && (texte_heure[10] == u'T' || texte_heure[10] == u' ');
    if (!separes || !jour.isValid() || !moment.isValid()) return texte_heure;
    static const QLocale francais(QLocale::French);
    // UTC is a mere label here: nothing is converted, so the hour printed is the hour stored.
    return francais.toString(QDateTime(jour, moment, Qt::UTC), vers_qstring(format));
}

source_journal::source_journal(QObject* parent) : QAbstractTableModel(parent) {}

void source_journal::ajouter(entree_journal e) {
    const int rang = static_cast<int>(entrees_.size());
    beginInsertRows({}, rang, rang);
    entrees_.push_back(std::move(e));
    endInsertRows();
}

// Needs at least one entry: on an empty journal the rank would be -1 and `back()` undefined.
entree_journal source_journal::retirer_derniere() {
    const int rang = static_cast<int>(entrees_.size()) - 1;
    beginRemoveRows({}, rang, rang);
    entree_journal e = std::move(entrees_.back());
    entrees_.pop_back();
    // Noted before `endRemoveRows`, so that whoever reacts to the removal finds the rows and the
    // record of changes in agreement.
    changements_.retiree(static_cast<std::size_t>(rang));
    endRemoveRows();
    return e;
}

void source_journal::remplacer(journal j) {
    beginResetModel();
    entrees_ = std::move(j);
    changements_.remplacee();
    endResetModel();
}

void source_journal::restaurer(journal j) {
    beginResetModel();
    entrees_ = std::move(j);
    // The size is read after the move, so it counts the entries just restored: all of them are
    // taken as saved, which `remplacer` does not do.
    changements_.enregistre(entrees_.size());
    endResetModel();
}

int source_journal::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(entrees_.size());
}

int source_journal::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnes; }

namespace {

QString compte(long long n) {
    // The number serves twice: to choose the phrase, then as digits to fill it.
    return vers_qstring(remplir(compte_de_lettres(n), {depuis_qstring(QString::number(n))}));
}

}  // namespace

// `e` must be the entry at `rang`, because the day column compares it with the entry just before.
QString source_journal::texte_montre(const entree_journal& e, int rang, int colonne_montree) const {
    switch (colonne_montree) {
        case numero: return QString::number(e.numero);
        case jour: {
            // Only where the day changes, as a diary reads.
            const std::string_view jour_iso = std::string_view(e.heure.octets()).substr(0, 10);
            // Entries of 3 May, 3 May and 4 May show the day, a blank and the day; row 0 has
            // nothing before it and skips the comparison.
            if (rang > 0 &&
                std::string_view(entrees_[static_cast<std::size_t>(rang) - 1].heure.octets()).substr(0, 10) == jour_iso)
                return {};
            const QString montre = heure_montree(e.heure, textes_journal::format_jour);
            // Text that is no time comes back unchanged from `heure_montree`; it is left to the
            // hour column, so that it does not show twice.
            return montre == vers_qstring_utf8(e.heure) ? QString() : montre;
        }
        case heure: return heure_montree(e.heure, textes_journal::format_heure_seule);
        case joueur: return vers_qstring(nom_joueur(e.joueur.en_texte()));
        case proposition: return vers_qstring_utf8(e.proposition);
        case revelees: return vers_qstring(grouper_lettres(e.lettres_revelees));
        case nombre: return compte(static_cast<long long>(e.lettres_revelees.longueur()));
        case soluce: return vers_qstring_utf8(e.soluce);
        case trouvees: return compte(e.lettres_trouvees);
        case restantes: return compte(e.lettres_restantes);
        default: return {};
    }
}

QVariant source_journal::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const bool nombre_montre = index.column() == numero || index.column() == nombre ||
                               index.column() == trouvees || index.column() == restantes;
    if (role == Qt::TextAlignmentRole && nombre_montre) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const entree_journal& e = entrees_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole: return texte_montre(e, index.row(), index.column());
        case Qt::EditRole:
            // The stored time in full, even where the day cell is blank.
            if (index.column() == heure || index.column() == jour) return vers_qstring_utf8(e.heure);
            return texte_montre(e, index.row(), index.column());
        case Qt::FontRole:
            // The game's texts in the fixed font that the game is read in.
            if (index.column() == proposition || index.column() == revelees || index.column() == soluce) {
                // Built at the first request and then shared, as a view asks for the font of each
                // cell it paints.
                static const QFont fixe = [] {
                    QFont f = police_zone_dessinee();
                    f.setPointSizeF(9);
                    return f;
                }();
                return fixe;
            }
            return {};
        case Qt::ToolTipRole:
            if (index.column() == heure || index.column() == jour) return infobulle(heure_montree(e.heure));
            return infobulle(texte_montre(e, index.row(), index.column()));
        default: return {};
    }
}

QVariant source_journal::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by column number, so the titles must keep the order of `colonne`, and a new column
    // needs its title at the same place.
    const char32_t* const titres[] = {
        textes_journal::colonne_numero,      textes_journal::colonne_date,     textes_journal::colonne_heure,
        textes_journal::colonne_joueur,      textes_journal::colonne_proposition, textes_journal::colonne_revelees,
        textes_journal::colonne_nombre,      textes_journal::colonne_soluce,   textes_journal::colonne_trouvees,
        textes_journal::colonne_restantes};
    if (section < 0 || section >= colonnes) return {};
    return vers_qstring(titres[section]);
}

Qt::ItemFlags source_journal::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == joueur) f |= Qt::ItemIsEditable;
    return f;
}

bool source_journal::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (!index.isValid() || index.column() != joueur || role != Qt::EditRole) return false;
    // True means that the name was passed on, not that it was stored.
    emit joueur_saisi(index.row(), depuis_qstring(valeur.toString()));
    return true;
}

bool source_journal::nommer(int rang, texte nom) {
    texte_utf8& joueur_nomme = entrees_[static_cast<std::size_t>(rang)].joueur;
    texte_utf8 nouveau(nom);
    // An equal name stops here, with no change recorded and no repaint.
    if (nouveau == joueur_nomme) return false;
    joueur_nomme = std::move(nouveau);
    changements_.renommee(static_cast<std::size_t>(rang));
    const QModelIndex i = index(rang, joueur);
    // The name is read through these three roles, so a view needs to refresh no others.
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole});
    return true;
}

}  // namespace vorel
