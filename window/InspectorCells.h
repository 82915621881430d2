#pragma once

// The inspector's tables and lines: cells that draw their numbers from
// glyphs looked up once, and a line that lays itself out by hand, so that a
// pointer move repaints only what changed.

#include "InspectorPages.h"

#include <QLabel>
#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace inspector_cells {

// A table a screen reader reads: fixed-width numbers, columns wide enough for
// any value of 4 significant digits, rows of a fixed height.
QTableWidget* table(QWidget* parent, const char* name, const char* toolTip);
// A header's text, its item made when missing; items are kept and their
// texts changed, so that a screen reader keeps the cells it holds.
void setText(QTableWidgetItem* (QTableWidget::*get)(int) const, void (QTableWidget::*set)(int, QTableWidgetItem*), QTableWidget* t,
             int k, const QString& text);
// A cell's text, right-aligned.
void setCell(QTableWidget* t, int row, int column, const QString& text);
// A table's headers and cells from a page's rows, values with 4 significant digits.
void fill(QTableWidget* t, const PageTable& table);
// Its texts, like the table's name and tooltip, are translated in the context "Window".
QPushButton* pushButton(QWidget* parent, const char* text, const char* name, const char* toolTip);

}  // namespace inspector_cells

// A line of text that changes at every move of the pointer, in a holder
// of its own that lays it out by hand. A label in a layout asks for the
// layout again at every change of its text, and on a tab page that reaches
// the tab widget, which then repaints itself and every table on the page.
class LineHolder : public QWidget {
public:
    explicit LineHolder(QWidget* parent) : QWidget(parent), line(new QLabel(this)) {
        setFixedHeight(line->fontMetrics().height() + 4);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    QLabel* const line;

protected:
    void resizeEvent(QResizeEvent*) override { line->setGeometry(rect()); }
};
