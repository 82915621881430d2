#pragma once

// View > Inspector (Ctrl+I): a window beside the main window that shows,
// at one point of the element the element view shows, every quantity the
// method computes there (PointInspection), in tables a screen reader reads.

#include "ElementQuality.h"
#include "PointInspection.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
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
    // The Quality page for the complete element the element view shows,
    // or none; worked out again only when the element changed.
    void showQuality(const std::optional<Element>& element);
    const std::optional<ElementQuality>& shownQuality() const { return shownQuality_; }

    QTabWidget* pages;  // Point, Quality

    QLabel* place;           // which point, and how it was chosen
    QComboBox* preimage;     // which of several preimages
    QTableWidget* point;     // xi, eta, x, y
    QTableWidget* shape;     // N, dN/dxi, dN/deta, dN/dx, dN/dy by node, with their sums
    QTableWidget* jacobian;  // J, J^-1, det J
    QTableWidget* strain;    // B
    QPushButton* copyButton;
    QPushButton* copyLatexButton;
    QTableWidget* quality;  // a row a measure: value, acceptable range, ok or out
    QPushButton* copyQualityButton;

private:
    void fillTables();
    QWidget* makeQualityPage();

    std::vector<PointInspection> points_;
    std::optional<Element> shownElement_;
    std::optional<ElementQuality> shownQuality_;
};
