#include "fenetre_journal.h"

#include <limits>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "conversion_texte.h"
#include "core/catalogue.h"
#include "modele_journal.h"
#include "polices.h"
#include "post/bilan_forum.h"

namespace vorel {

namespace {

// A name of any length: the line edit's own limit is 32767 characters.
class delegue_joueur : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur)) ligne->setMaxLength(std::numeric_limits<int>::max());
        return editeur;
    }
};

}  // namespace

fenetre_journal::fenetre_journal(QWidget* parent, modele_journal* modele)
    : QWidget(parent, Qt::Window), modele_(modele) {
    setObjectName(QStringLiteral("fenetre_journal"));
    setWindowTitle(vers_qstring(textes_journal::titre_fenetre));

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("table_journal"));
    table_->setAccessibleName(vers_qstring(textes_journal::titre_fenetre));
    table_->setModel(modele_);
    table_->setItemDelegateForColumn(modele_journal::joueur, new delegue_joueur(table_));
    table_->verticalHeader()->hide();
    // Fixed row heights and widths: nothing measures every row, so thousands open at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    const int largeurs[] = {40, 205, 120, 250, 120, 60, 250, 65, 70};
    for (int c = 0; c < modele_journal::colonnes; ++c) table_->setColumnWidth(c, largeurs[c]);
    QFont fixe = police_zone_dessinee();
    fixe.setPointSizeF(10);
    table_->setFont(fixe);

    bt_copier_bilan_ = new QPushButton(vers_qstring(textes_journal::copier_bilan), this);
    bt_copier_bilan_->setObjectName(QStringLiteral("bt_copier_bilan"));
    bt_copier_bilan_->setAutoDefault(false);
    connect(bt_copier_bilan_, &QPushButton::clicked, this, &fenetre_journal::copier_bilan);

    // Newest last, and in sight as checks are made.
    connect(modele_, &QAbstractItemModel::rowsInserted, table_, [this] { table_->scrollToBottom(); });
    connect(modele_, &QAbstractItemModel::modelReset, table_, [this] { table_->scrollToBottom(); });

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(bt_copier_bilan_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(table_);
    disposition->addLayout(boutons);
    resize(1240, 420);
}

void fenetre_journal::copier_bilan() {
    // CR LF line ends, as the forum wants them: the text goes as it is built.
    QClipboard* presse_papiers = QGuiApplication::clipboard();
    presse_papiers->clear();
    presse_papiers->setText(vers_qstring(bilan_forum(modele_->entrees())));
}

}  // namespace vorel
