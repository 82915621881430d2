#include "InspectorCells.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <map>

namespace {

// Paints a cell's number from glyphs looked up once: every pointer move
// changes some hundred cells, and laying out and shaping each text anew, as
// the style's own item painting does, takes most of a repaint. A number
// needs no shaping, only the fixed-width font's glyphs side by side; any
// other text is left to the style.
class NumberCells : public QStyledItemDelegate {
public:
    NumberCells(const QFont& font, QObject* parent) : QStyledItemDelegate(parent), font_(QRawFont::fromFont(font)) {
        const QString characters = NumberCharacters;
        const QList<quint32> glyphs = font_.glyphIndexesForString(characters);
        const QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs);
        for (qsizetype k = 0; k < characters.size() && k < glyphs.size() && k < advances.size(); ++k)
            glyphOf_[characters[k].unicode()] = {glyphs[k], advances[k].x()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        QList<quint32> glyphs;
        QList<QPointF> positions;
        double x = 0;
        for (QChar c : text) {
            const auto found = glyphOf_.find(c.unicode());
            if (found == glyphOf_.end() || found->second.index == 0) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
            glyphs << found->second.index;
            positions << QPointF(x, 0);
            x += found->second.advance;
        }
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        if (glyphs.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        const QRectF cell = QRectF(option.rect).adjusted(CellMargin, 0, -CellMargin, 0);
        const double baseline = cell.center().y() + (font_.ascent() - font_.descent()) / 2;
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawGlyphRun(QPointF(cell.right() - x, baseline), run);
        painter->restore();
    }

private:
    static constexpr const char* NumberCharacters = "0123456789.-+einfa";  // and "inf", "nan"
    static constexpr double CellMargin = 4;
    struct Glyph {
        quint32 index = 0;
        double advance = 0;
    };
    QRawFont font_;
    std::map<char16_t, Glyph> glyphOf_;
};

}  // namespace

namespace inspector_cells {

QTableWidget* table(QWidget* parent, const char* name, const char* toolTip) {
    auto* t = new QTableWidget(parent);
    t->setAccessibleName(QCoreApplication::translate("Window", name));
    t->setToolTip(QCoreApplication::translate("Window", toolTip));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    t->setItemDelegate(new NumberCells(t->font(), t));
    // Columns wide enough for any value of 4 significant digits, set once:
    // sizing them to their contents on every pointer move costs tens of
    // milliseconds.
    t->horizontalHeader()->setDefaultSectionSize(t->fontMetrics().horizontalAdvance("-0.0000e-00") + 8);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // As wide as the widest row name, in the language shown.
    const QString widest = QCoreApplication::translate("Inspector", "det J (px\u00B2, ratio)");
    t->verticalHeader()->setMinimumWidth(t->fontMetrics().horizontalAdvance(widest) + 12);
    return t;
}

// A cell's or header's text, its item made when missing. Items are kept and
// their texts changed, so that a screen reader reading the table while the
// pointer moves does not lose the cells it holds.
void setText(QTableWidgetItem* (QTableWidget::*get)(int) const, void (QTableWidget::*set)(int, QTableWidgetItem*), QTableWidget* t,
             int k, const QString& text) {
    if (QTableWidgetItem* item = (t->*get)(k)) {
        if (item->text() != text) item->setText(text);
        return;
    }
    (t->*set)(k, new QTableWidgetItem(text));
}

// A cell's text, right-aligned, its item kept as setText keeps headers'.
void setCell(QTableWidget* t, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = t->item(row, column)) {
        if (item->text() != text) item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(row, column, item);
}

// Sets a table's headers and cells: one row a label, values right-aligned
// with 4 significant digits.
void fill(QTableWidget* t, const PageTable& table) {
    const int columns = int(table.columns.size()), rows = int(table.rows.size());
    t->setColumnCount(columns);
    if (t->rowCount() != rows || t->maximumHeight() == QWIDGETSIZE_MAX) {
        t->setRowCount(rows);
        // No taller than its rows, with room for a scroll bar.
        t->setMaximumHeight(t->horizontalHeader()->sizeHint().height() + rows * t->verticalHeader()->defaultSectionSize() +
                            2 * t->frameWidth() + t->horizontalScrollBar()->sizeHint().height());
    }
    for (int c = 0; c < columns; ++c)
        setText(&QTableWidget::horizontalHeaderItem, &QTableWidget::setHorizontalHeaderItem, t, c,
                QString::fromStdString(table.columns[std::size_t(c)]));
    for (int r = 0; r < rows; ++r) {
        const auto& [label, values] = table.rows[std::size_t(r)];
        setText(&QTableWidget::verticalHeaderItem, &QTableWidget::setVerticalHeaderItem, t, r, QString::fromStdString(label));
        for (int c = 0; c < columns; ++c)
            setCell(t, r, c, c < int(values.size()) ? QString::fromStdString(values[std::size_t(c)]) : QString());
    }
}

QPushButton* pushButton(QWidget* parent, const char* text, const char* name, const char* toolTip) {
    auto* button = new QPushButton(QCoreApplication::translate("Window", text), parent);
    button->setAccessibleName(QCoreApplication::translate("Window", name));
    button->setToolTip(QCoreApplication::translate("Window", toolTip));
    return button;
}

}  // namespace inspector_cells
