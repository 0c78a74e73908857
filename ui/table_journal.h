#pragma once

#include <QTableView>

namespace vorel {

// The journal's table: newest last, and in sight when opened and as checks
// are made. A row added at the end costs that row: the rows already in sight
// scroll up as they are, where Qt's own view would lay out and paint them
// all again, and the scroll bars show their last picture while their
// handles stay where they were.
class table_journal : public QTableView {
    Q_OBJECT

public:
    explicit table_journal(QWidget* parent);

    void setModel(QAbstractItemModel* source) override;

    // Each column as wide as its header and as the cells of `exemple`, a
    // model of the same columns, need in the fonts and style shown.
    void largeurs_d_apres(const QAbstractItemModel& exemple);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void lignes_comptees(int avant, int apres);
    void lignes_ajoutees(int premiere, int derniere);

    QMetaObject::Connection ajout_, remise_;
};

}  // namespace vorel
