/*
 * Shows nodes as a table of whole-number coordinates and hands the edited points back through a
 * function given by the caller. Every edit runs check(), which marks refused cells, shows the
 * first reason and enables or disables Apply. Apply checks once more and then passes on all the
 * points in row order, so the caller must expect the order of the rows it gave.
 */
#include "NodeCoordinatesDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Empty for a missing item and for text that is not a whole number an int can hold: " 12 " gives
// 12, while "3.5" and an empty cell give nothing.
std::optional<int> integerOf(const QTableWidgetItem* item) {
    bool ok = false;
    const int v = item ? item->text().trimmed().toInt(&ok) : 0;
    return ok ? std::optional(v) : std::nullopt;
}

}  // namespace

NodeCoordinatesDialog::NodeCoordinatesDialog(QWidget* parent, const std::vector<Row>& rows, std::function<bool(TPoint)> inside,
                                             std::function<void(const std::vector<TPoint>&)> apply)
    : QDialog(parent), inside_(std::move(inside)), apply_(std::move(apply)) {
    setWindowTitle(QCoreApplication::translate("Window", "Node Coordinates"));
    setAccessibleName(QCoreApplication::translate("Window", "Node coordinates"));
    table = new QTableWidget(int(rows.size()), 3, this);
    table->setAccessibleName(QCoreApplication::translate("Window", "Node coordinates table"));
    table->setToolTip(QCoreApplication::translate("Window", "Each node's centred coordinates in device pixels, y up; type whole numbers inside the view"));
    table->setHorizontalHeaderLabels({QCoreApplication::translate("Window", "Node"), "x", "y"});
    table->verticalHeader()->hide();
    for (int r = 0; r < int(rows.size()); ++r) {
        auto* number = new QTableWidgetItem(QString::number(rows[std::size_t(r)].number));
        // Enabled alone leaves out editable and selectable, so the node's number cannot be
        // changed.
        number->setFlags(Qt::ItemIsEnabled);
        table->setItem(r, 0, number);
        table->setItem(r, 1, new QTableWidgetItem(QString::number(rows[std::size_t(r)].at.X)));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(rows[std::size_t(r)].at.Y)));
    }
    message = new QLabel(this);
    message->setAccessibleName(QCoreApplication::translate("Window", "Node coordinates message"));
    message->setToolTip(QCoreApplication::translate("Window", "Why a value is refused"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
    applyButton = buttons->button(QDialogButtonBox::Apply);
    applyButton->setText(QCoreApplication::translate("Window", "&Apply"));  // Alt+A from the keyboard, where the platform's text has no mnemonic
    applyButton->setAccessibleName(QCoreApplication::translate("Window", "Apply the coordinates"));
    applyButton->setToolTip(QCoreApplication::translate("Window", "Moves the nodes to these coordinates"));
    buttons->button(QDialogButtonBox::Close)->setToolTip(QCoreApplication::translate("Window", "Closes the table"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, [this] {
        // Guards the loop below, which dereferences each parsed value without a test.
        if (!check()) return;
        std::vector<TPoint> nodes;
        for (int r = 0; r < table->rowCount(); ++r) nodes.push_back({*integerOf(table->item(r, 1)), *integerOf(table->item(r, 2))});
        apply_(nodes);
    });
    // Connected only after the table is filled, because setting items also sends itemChanged, and
    // check() uses the message and the button made above.
    connect(table, &QTableWidget::itemChanged, this, [this] { check(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(message);
    layout->addWidget(buttons);
    // Large enough for an element's whole table, nine rows and all, without
    // scrolling; a mesh's longer one scrolls past twelve rows.
    constexpr int MostRowsShown = 12;
    table->resizeColumnsToContents();
    int width = 2 * table->frameWidth(), height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
    // A column takes the wider of its contents and its heading, so neither is cut off.
    for (int c = 0; c < table->columnCount(); ++c) width += std::max(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c));
    for (int r = 0; r < std::min(table->rowCount(), MostRowsShown); ++r) height += table->rowHeight(r);
    // The vertical scroll bar takes its room from the columns, so its width is added when there
    // are more rows than are shown.
    if (table->rowCount() > MostRowsShown) width += table->verticalScrollBar()->sizeHint().width();
    table->setMinimumSize(std::max(width, 240), height);
    adjustSize();
}

// Goes through all the rows instead of stopping at the first fault, so every bad cell is marked
// and every corrected one cleared.
bool NodeCoordinatesDialog::check() {
    QString first;
    // Without this, each colour or tooltip set below would send itemChanged and call check() again
    // from within itself.
    const QSignalBlocker quiet(table);  // marking a cell is no edit
    for (int r = 0; r < table->rowCount(); ++r) {
        const std::optional<int> x = integerOf(table->item(r, 1)), y = integerOf(table->item(r, 2));
        // A cell that is not a number is marked alone: for "abc" and 5 only x turns red, as the
        // view test needs both values. A point outside the view marks both its cells.
        for (int c : {1, 2}) {
            QTableWidgetItem* item = table->item(r, c);
            QString why;
            if (!integerOf(item)) why = QCoreApplication::translate("Window", "node %1: %2 is not a whole number").arg(table->item(r, 0)->text(), item->text());
            else if (x && y && !inside_({*x, *y})) why = QCoreApplication::translate("Window", "node %1: (%2, %3) lies outside the view").arg(table->item(r, 0)->text()).arg(*x).arg(*y);
            item->setBackground(why.isEmpty() ? QBrush() : QBrush(QColor(255, 200, 200)));
            item->setToolTip(why);
            // Keeps the first reason in reading order, row by row and x before y; the others
            // remain in their cells' tooltips.
            if (first.isEmpty()) first = why;
        }
    }
    message->setText(first);
    applyButton->setEnabled(first.isEmpty());
    return first.isEmpty();
}
