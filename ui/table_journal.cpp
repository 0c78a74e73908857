#include "table_journal.h"

#include <QHeaderView>
#include <QShowEvent>

namespace vorel {

table_journal::table_journal(QWidget* parent) : QTableView(parent) {
    // Qt lays out and repaints every row in sight when the count changes;
    // rows that come at the end only need the scroll bars to know of them.
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &table_journal::lignes_comptees);
}

void table_journal::setModel(QAbstractItemModel* modele) {
    disconnect(ajout_);
    disconnect(remise_);
    QTableView::setModel(modele);
    if (!modele) return;
    ajout_ = connect(modele, &QAbstractItemModel::rowsInserted, this,
                     [this](const QModelIndex&, int premiere, int derniere) { lignes_ajoutees(premiere, derniere); });
    remise_ = connect(modele, &QAbstractItemModel::modelReset, this, &QTableView::scrollToBottom);
}

void table_journal::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    // Opened on the newest checks, where the next one comes: opened on the
    // oldest, the first check would move every row in sight.
    if (!e->spontaneous()) scrollToBottom();
}

void table_journal::lignes_comptees(int avant, int apres) {
    // Rows added are laid out where they come (lignes_ajoutees), a reset by
    // the view's own reset.
    if (apres < avant) rowCountChanged(avant, apres);
}

void table_journal::lignes_ajoutees(int premiere, int derniere) {
    const int montre = verticalHeader()->offset();
    updateGeometries();
    // The new range may move the rows by part of one, but not their pixels:
    // from where they show, the scroll moves both at once.
    verticalHeader()->setOffset(montre);
    scrollToBottom();
    const int haut = rowViewportPosition(premiere);
    const int bas = rowViewportPosition(derniere) + rowHeight(derniere);
    viewport()->update(0, haut, viewport()->width(), bas - haut);
}

}  // namespace vorel
