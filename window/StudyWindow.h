#pragma once

// Element > Study: the mesh's study of plane elasticity (the analysis, E,
// nu and the thickness, each kind's formulation, the load case and its
// resultant), how its solution is drawn (the exaggeration and the stress
// field), and every formulation's figure compared in a table to copy. Its
// fields only pass what they hold to the window, which hands it on to the
// session and shows the study back.

#include "Session.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class StudyWindow : public QWidget {
public:
    explicit StudyWindow(QWidget* parent);

    // The fields show the study (none without a mesh) and the drawing,
    // unless they show them already.
    void showStudy(const std::optional<Study>& study, const SolutionDrawing& drawing);
    // The table of every formulation, or none: what Copy copies.
    void showTable(const StudyTable* table);

    // A field changed: the study or the drawing as the fields now hold them.
    std::function<void(const Study&)> onStudyChanged;
    std::function<void(const SolutionDrawing&)> onDrawingChanged;
    std::function<void()> onSolve, onCompare;

    QComboBox* analysis;
    QLineEdit* youngsModulus;
    QLineEdit* poissonsRatio;
    QLineEdit* thickness;
    std::vector<QComboBox*> formulations;  // one a kind, in the order of elementKinds()
    QComboBox* loadCase;
    QLineEdit* resultant;
    QDoubleSpinBox* exaggeration;  // 0 shows "automatic"
    QCheckBox* stressField;
    QComboBox* component;
    QComboBox* recovery;
    QPushButton* solveButton;
    QPushButton* compareButton;
    QTableWidget* figures;
    QPushButton* copyButton;
    QPushButton* copyLatexButton;
    QLabel* why;  // what the table or the fields cannot show

private:
    void layOut();
    void connectFields();
    Study studyInFields() const;
    SolutionDrawing drawingInFields() const;
    void studyEdited();
    std::optional<Study> shownStudy_;
    SolutionDrawing shownDrawing_;
    std::optional<StudyTable> table_;
};
