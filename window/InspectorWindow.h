#pragma once

// View > Inspector (Ctrl+I): a window beside the main window that shows,
// at one point of the element the element view shows, every quantity the
// method computes there (PointInspection), in tables a screen reader reads.

#include "ElementIntegration.h"
#include "ElementQuality.h"
#include "PointInspection.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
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
    // Which of several preimages that is.
    int preimageShown() const;
    // The Quality page for the complete element the element view shows,
    // or none; worked out again only when the element changed.
    void showQuality(const std::optional<Element>& element);
    const std::optional<ElementQuality>& shownQuality() const { return shownQuality_; }

    // The Integration page for the complete element, or none, likewise.
    void showIntegration(const std::optional<Element>& element);
    // Its settings: the rule's points a side (1 .. 3), the material, and the
    // mode to draw displaced (the eigenvector, u1, v1, u2, ... by node
    // number), if one is chosen.
    int rule() const;
    Material material() const;
    std::optional<std::vector<double>> shownMode() const;
    // Called when the rule, the mode to draw or the preimage shown changes:
    // the views' aids and the colour scales follow them.
    std::function<void()> onAidsChanged;

    QTabWidget* pages;  // Point, Quality, Integration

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
    QComboBox* ruleChooser;
    QDoubleSpinBox* youngsModulus;
    QDoubleSpinBox* poissonsRatio;
    QDoubleSpinBox* thickness;
    QTableWidget* gaussPoints;
    QLabel* areas;
    QTableWidget* stiffnessTable;
    QTableWidget* eigenvalues;
    QLabel* zeroModes;
    QSpinBox* shownModeChooser;
    QPushButton* copyIntegrationButton;

private:
    void fillTables();
    QWidget* makeQualityPage();
    QWidget* makeIntegrationPage();
    void fillIntegration();

    std::vector<PointInspection> points_;
    std::optional<Element> shownElement_;
    std::optional<ElementQuality> shownQuality_;
    std::optional<Element> integratedElement_;
    QWidget* integrationPage_ = nullptr;
    bool integrationFilled_ = false;  // its tables show integratedElement_
    std::optional<Stiffness> stiffness_;
};
