#pragma once

// Element > Node Coordinates (Ctrl+L): the element's nodes as a table of
// centred coordinates (y up), typed in exactly.

#include "TPoint.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class NodeCoordinatesDialog : public QDialog {
public:
    struct Row {
        int number;  // the node's number
        TPoint at;
    };
    // `inside` says whether a point lies in the view; `apply` takes the
    // nodes, in the rows' order, once every cell holds one.
    NodeCoordinatesDialog(QWidget* parent, const std::vector<Row>& rows, std::function<bool(TPoint)> inside,
                          std::function<void(const std::vector<TPoint>&)> apply);

    QTableWidget* table;
    QLabel* message;  // why a cell is refused
    QPushButton* applyButton;

private:
    // Checks every cell, marks those refused, and says why the first is.
    bool check();

    std::function<bool(TPoint)> inside_;
    std::function<void(const std::vector<TPoint>&)> apply_;
};
