#pragma once

// View > Inspector (Ctrl+I): a window beside the main window that shows,
// at one point of the element the element view shows, every quantity the
// method computes there (PointInspection), in tables a screen reader reads.

#include "PointInspection.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class InspectorWindow : public QWidget {
public:
    explicit InspectorWindow(QWidget* parent);

    // The points to show: the pointer's or the pinned point, or each
    // preimage of it where the element folds; `where` says which. Nothing
    // to show empties the tables and says why in `where`.
    void showPoints(const std::vector<PointInspection>& points, const QString& where);
    // The point whose values the tables show and Copy copies.
    const PointInspection* shownPoint() const;

    QLabel* place;           // which point, and how it was chosen
    QComboBox* preimage;     // which of several preimages
    QTableWidget* point;     // xi, eta, x, y
    QTableWidget* shape;     // N, dN/dxi, dN/deta, dN/dx, dN/dy by node, with their sums
    QTableWidget* jacobian;  // J, J^-1, det J
    QTableWidget* strain;    // B
    QPushButton* copyButton;
    QPushButton* copyLatexButton;

private:
    void fillTables();

    std::vector<PointInspection> points_;
};
