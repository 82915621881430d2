#pragma once

// View > Inspector (Ctrl+I): a window beside the main window that shows,
// at one point of the element the element view shows, every quantity the
// method computes there (PointInspection), in tables a screen reader reads.

#include "InspectorPages.h"
#include "Session.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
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
    // preimage of it where the element folds, and what to call them; the
    // tables are filled again only when their key moved on.
    void showPoints(const InspectedPoints& inspected);
    // The point whose values the tables show and Copy copies.
    const PointInspection* shownPoint() const;
    // Which of several preimages that is.
    int preimageShown() const;
    // The Quality page for the complete element the element view shows, or
    // none; filled again only when the key moved on.
    void showQuality(const std::optional<ElementQuality>& measures, std::uint64_t key);
    const std::optional<ElementQuality>& shownQuality() const { return shownQuality_; }
    // On a mesh, every element's measures below the inspected element's;
    // hidden without a mesh.
    void showMeshQuality(const std::optional<PageTable>& table, std::uint64_t key);

    // The Integration page, which `page` makes, for the element of `key`:
    // made and filled when the page shows and the key has moved on.
    using IntegrationMaker = std::function<std::optional<IntegrationPage>()>;
    void showIntegration(IntegrationMaker page, std::uint64_t key);
    // Its settings: the rule's points a side (1 .. 3), the material, and the
    // mode to draw displaced (from 1), or 0 for none.
    int rule() const;
    Elasticity material() const;
    int modeChosen() const;
    // That mode of the element now, as `modeOf` finds it.
    std::optional<std::vector<double>> shownMode() const;
    std::function<std::optional<std::vector<double>>(int k)> modeOf;
    // What the Integration page's Copy copies.
    std::function<std::string()> integrationText;
    // And its Copy as LaTeX, to that many significant digits.
    std::function<std::string(int digits)> integrationLatex;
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
    QSpinBox* latexDigits;  // for every page's Copy as LaTeX
    QTableWidget* quality;  // a row a measure: value, acceptable range, ok or out
    QTableWidget* meshQuality;  // a row an element, a column a measure, then the smallest and largest
    QPushButton* copyQualityButton;
    QPushButton* copyQualityLatexButton;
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
    QPushButton* copyIntegrationLatexButton;

private:
    void fillTables();
    void layOutPages(QWidget* placeHolder, QWidget* convention);
    // Widens the window by what its widest page lacks at the size at start.
    void fitWidestPage();
    QWidget* makeQualityPage();
    QGridLayout* makeSettings(QWidget* page);
    QWidget* makeIntegrationPage();
    void fillIntegration();
    bool integrationShown() const;  // the Integration page is the one shown

    std::vector<PointInspection> points_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> pointsKey_;
    std::optional<ElementQuality> shownQuality_;
    std::optional<std::uint64_t> qualityKey_, meshQualityKey_;
    IntegrationMaker integration_;
    std::optional<std::uint64_t> integrationKey_, filledKey_;  // what the page is for, and what it shows
    QWidget* integrationPage_ = nullptr;
};
