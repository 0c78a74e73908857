#include "table_journal.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyleOptionSlider>

namespace vorel {

namespace {

// Painted from its last picture while what it shows is the same: Qt paints
// both bars again at every row added (the scroll area lays them out and
// raises them), and a bar this tall has its fills split across threads,
// which costs more than the new row itself.
class barre_defilement : public QScrollBar {
public:
    barre_defilement(Qt::Orientation sens, QWidget* parent) : QScrollBar(sens, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        // Hovered or pressed, the style paints parts that only Qt knows of.
        if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
            image_ = {};
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider o;
        initStyleOption(&o);
        o.subControls = QStyle::SC_All;
        o.activeSubControls = QStyle::SC_None;
        const apparence a = apparence_de(o);
        if (image_.isNull() || a != peinte_) {
            image_ = QImage(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
            image_.setDevicePixelRatio(devicePixelRatio());
            image_.fill(Qt::transparent);
            QPainter p(&image_);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &o, &p, this);
            peinte_ = a;
        }
        QPainter(this).drawImage(0, 0, image_);
    }

private:
    // What the style paints the bar from, the slider's value reduced to
    // where its handle falls (a row more moves it by less than a pixel) and
    // to the ends reached, which some styles show on the arrows.
    struct apparence {
        QRect cadre, poignee;
        int etat = 0;
        qint64 palette = 0;
        int sens = 0;
        qreal echelle = 0;
        bool au_debut = false, a_la_fin = false;
        const QStyle* style = nullptr;
        bool operator==(const apparence&) const = default;
    };
    apparence apparence_de(const QStyleOptionSlider& o) const {
        return {o.rect,
                style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, this),
                static_cast<int>(o.state),
                o.palette.cacheKey(),
                static_cast<int>(o.direction),
                devicePixelRatio(),
                o.sliderPosition == o.minimum,
                o.sliderPosition == o.maximum,
                style()};
    }

    QImage image_;
    apparence peinte_;
};

}  // namespace

table_journal::table_journal(QWidget* parent) : QTableView(parent) {
    auto* verticale = new barre_defilement(Qt::Vertical, this);
    auto* horizontale = new barre_defilement(Qt::Horizontal, this);
    setVerticalScrollBar(verticale);
    setHorizontalScrollBar(horizontale);
    // The view followed the bars it made; these it must be told of.
    connect(verticale, &QScrollBar::actionTriggered, this, &table_journal::verticalScrollbarAction);
    connect(verticale, &QScrollBar::valueChanged, this, &table_journal::verticalScrollbarValueChanged);
    connect(horizontale, &QScrollBar::actionTriggered, this, &table_journal::horizontalScrollbarAction);
    connect(horizontale, &QScrollBar::valueChanged, this, &table_journal::horizontalScrollbarValueChanged);
    // Qt lays out and repaints every row in sight when the count changes;
    // rows that come at the end only need the scroll bars to know of them.
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &table_journal::lignes_comptees);
}

void table_journal::setModel(QAbstractItemModel* source) {
    disconnect(ajout_);
    disconnect(remise_);
    QTableView::setModel(source);
    if (!source) return;
    ajout_ = connect(source, &QAbstractItemModel::rowsInserted, this,
                     [this](const QModelIndex&, int premiere, int derniere) { lignes_ajoutees(premiere, derniere); });
    remise_ = connect(source, &QAbstractItemModel::modelReset, this, &QTableView::scrollToBottom);
}

void table_journal::largeurs_d_apres(const QAbstractItemModel& exemple) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int c = 0; c < exemple.columnCount(); ++c) {
        QAbstractItemDelegate* delegue = itemDelegateForColumn(c) ? itemDelegateForColumn(c) : itemDelegate();
        int largeur = horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < exemple.rowCount(); ++r)
            largeur = std::max(largeur, delegue->sizeHint(option, exemple.index(r, c)).width());
        // The grid line is drawn within the column, and the cell is that much narrower.
        setColumnWidth(c, largeur + (showGrid() ? 1 : 0));
    }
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
