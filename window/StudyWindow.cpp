/*
 * Turns a study and its drawing into the fields' contents and the user's edits back into values
 * for the callbacks. The constructor makes the widgets, lays them out, connects them and then
 * shows the state without a mesh. shownStudy_ and shownDrawing_ hold what was last shown or
 * reported: an edit is passed on only when the fields differ from them, and showStudy() writes the
 * fields with their signals blocked, so that showing a study is not taken for an edit. The table
 * takes its own path, through showTable(), which keeps a copy for the copy buttons.
 */
#include "StudyWindow.h"

#include "InspectorCells.h"
#include "NumberText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <vector>

using namespace inspector_cells;

namespace {

// Each combo's entries, in the order of their values.
constexpr std::array Analyses{QT_TRANSLATE_NOOP("Window", "plane stress"), QT_TRANSLATE_NOOP("Window", "plane strain")};
// The combo's index is cast straight to LoadCase and back, so an entry moved here without its
// enumerator would choose another load case; the other three lists are tied to their enums in the
// same way. QT_TRANSLATE_NOOP only marks the text for translation, and combo() looks it up.
constexpr std::array LoadCases{QT_TRANSLATE_NOOP("Window", "Patch test"), QT_TRANSLATE_NOOP("Window", "End shear"), QT_TRANSLATE_NOOP("Window", "End moment"), QT_TRANSLATE_NOOP("Window", "Cook's shear load"), QT_TRANSLATE_NOOP("Window", "Tension")};
constexpr std::array Components{QT_TRANSLATE_NOOP("Window", "\u03C3x"), QT_TRANSLATE_NOOP("Window", "\u03C3y"), QT_TRANSLATE_NOOP("Window", "\u03C4xy"), QT_TRANSLATE_NOOP("Window", "von Mises")};
constexpr std::array Recoveries{QT_TRANSLATE_NOOP("Window", "at the Gauss points"), QT_TRANSLATE_NOOP("Window", "averaged at the nodes"), QT_TRANSLATE_NOOP("Window", "patch recovery (SPR)")};

// Takes an array or a vector of untranslated texts. The first entry added to an empty box becomes
// the current one; no signal is connected yet, so this reports no edit.
template <typename Items>
QComboBox* combo(QWidget* parent, const Items& items, const char* name, const char* toolTip) {
    auto* box = new QComboBox(parent);
    for (const char* item : items) box->addItem(QCoreApplication::translate("Window", item));
    box->setAccessibleName(QCoreApplication::translate("Window", name));
    box->setToolTip(QCoreApplication::translate("Window", toolTip));
    return box;
}

// The kind's formulations, as its table words them.
QComboBox* formulationCombo(QWidget* parent, const ElementKind& kind) {
    // The vector lives only for this call, which is enough: combo() turns each text into a string
    // of the box's own.
    std::vector<const char*> items;
    for (const KindFormulation& f : kind.formulations.choices) items.push_back(f.choice);
    return combo(parent, items, kind.formulations.accessibleName, kind.formulations.toolTip);
}

QLineEdit* numberField(QWidget* parent, const char* name, const char* toolTip) {
    auto* field = new QLineEdit(parent);
    // Only the form of a number is checked, as no bounds are set: a negative value passes here and
    // goes on to onStudyChanged. The field owns the validator.
    auto* validator = new QDoubleValidator(field);
    validator->setLocale(QLocale::c());  // a decimal point, as the formulas are written
    validator->setNotation(QDoubleValidator::ScientificNotation);
    field->setValidator(validator);
    field->setAccessibleName(QCoreApplication::translate("Window", name));
    field->setToolTip(QCoreApplication::translate("Window", toolTip));
    return field;
}

// The program's own numbers to 6 digits, which the validator reads back: no minus sign of its own.
QString fieldText(double value) {
    QString text = QString::fromStdString(numberText(value, 6));
    return text.replace(QChar(0x2212), '-');
}

void setField(QLineEdit* field, double value) { field->setText(fieldText(value)); }

// A field's value: the study's own while the field still shows it as it
// was written, so that 1/3 is not cut to its 6 digits by an edit elsewhere.
double fieldValue(const QLineEdit* field, double stored) { return field->text() == fieldText(stored) ? stored : field->text().toDouble(); }

}  // namespace

// Qt::Window gives it a window of its own although it has a parent, which still deletes it.
StudyWindow::StudyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QCoreApplication::translate("Window", "Study"));
    setAccessibleName(QCoreApplication::translate("Window", "Study"));
    analysis = combo(this, Analyses, QT_TRANSLATE_NOOP("Window", "Analysis"), QT_TRANSLATE_NOOP("Window", "Plane stress (a thin plate) or plane strain (a long body, \u03B5z = 0)"));
    youngsModulus = numberField(this, QT_TRANSLATE_NOOP("Window", "Young's modulus"), QT_TRANSLATE_NOOP("Window", "E, in the model's units of force over length squared"));
    poissonsRatio = numberField(this, QT_TRANSLATE_NOOP("Window", "Poisson's ratio"), QT_TRANSLATE_NOOP("Window", "\u03BD, below 0.5 (and 1 in plane stress)"));
    thickness = numberField(this, QT_TRANSLATE_NOOP("Window", "Thickness"), QT_TRANSLATE_NOOP("Window", "t, in the model's units of length"));
    // Entry k belongs to elementKinds()[k]. layOut(), studyInFields() and showStudy() pair the two
    // by index alone, so this order must hold.
    for (const ElementKind* kind : elementKinds()) formulations.push_back(formulationCombo(this, *kind));
    loadCase = combo(this, LoadCases, QT_TRANSLATE_NOOP("Window", "Load case"),
                     QT_TRANSLATE_NOOP("Window", "The patch test's displacements on the boundary, or the \"clamped\" set held and the \"loaded\" set's edges loaded"));
    resultant = numberField(this, QT_TRANSLATE_NOOP("Window", "Resultant"), QT_TRANSLATE_NOOP("Window", "The load's total force, or for the end moment its moment"));
    exaggeration = new QDoubleSpinBox(this);
    // The special text replaces the number at the range's minimum, so the minimum has to stay 0,
    // the value that means automatic. With no decimals the box holds whole numbers only.
    exaggeration->setRange(0, 1e9);
    exaggeration->setDecimals(0);
    exaggeration->setSpecialValueText(QCoreApplication::translate("Window", "automatic"));
    exaggeration->setAccessibleName(QCoreApplication::translate("Window", "Exaggeration"));
    exaggeration->setToolTip(QCoreApplication::translate("Window", "How many times as large the displacements are drawn; automatic draws the largest a tenth of the mesh's size"));
    stressField = new QCheckBox(QCoreApplication::translate("Window", "&Stress field"), this);
    stressField->setAccessibleName(QCoreApplication::translate("Window", "Stress field"));
    stressField->setToolTip(QCoreApplication::translate("Window", "Colours the deformed mesh by the stress, in place of the Jacobian shading and Mesh Quality"));
    component = combo(this, Components, QT_TRANSLATE_NOOP("Window", "Stress component"), QT_TRANSLATE_NOOP("Window", "The stress drawn: a component or von Mises"));
    recovery = combo(this, Recoveries, QT_TRANSLATE_NOOP("Window", "Stress recovery"),
                     QT_TRANSLATE_NOOP("Window", "Each Gauss point's stress over the part of its element nearest it, the elements' stresses averaged at each node, "
                     "or recovered at each node from the Gauss points round it"));
    solveButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "S&olve"), QT_TRANSLATE_NOOP("Window", "Solve"), QT_TRANSLATE_NOOP("Window", "Solves the study and shows the deformed mesh; it is solved again at every change"));
    compareButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "&Compare Formulations"), QT_TRANSLATE_NOOP("Window", "Compare formulations"),
                               QT_TRANSLATE_NOOP("Window", "Solves the load case once for each formulation of the mesh's kinds and tables the figures"));
    figures = table(this, QT_TRANSLATE_NOOP("Window", "Figures of every formulation"), QT_TRANSLATE_NOOP("Window", "The load case's figure for each formulation of the mesh's kinds"));
    copyButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "Cop&y"), QT_TRANSLATE_NOOP("Window", "Copy the figures"), QT_TRANSLATE_NOOP("Window", "Copies the table as text, a tab between columns"));
    copyLatexButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "Copy as &LaTeX"), QT_TRANSLATE_NOOP("Window", "Copy the figures as LaTeX"), QT_TRANSLATE_NOOP("Window", "Copies the table as a LaTeX tabular"));
    why = new QLabel(this);
    why->setWordWrap(true);
    why->setAccessibleName(QCoreApplication::translate("Window", "Study notes"));
    why->setToolTip(QCoreApplication::translate("Window", "What the study's window cannot show, and why"));

    // Needs every widget above to exist, as it only places them; connectFields() likewise uses the
    // pointers at once.
    layOut();
    connectFields();
    // Not skipped as already shown, because showStudy() returns early only when there is a study.
    // This first call disables the fields and writes the note that there is no mesh.
    showStudy(std::nullopt, {});
    showTable(nullptr);
}

// The fields in four groups, the buttons under them, then the table.
void StudyWindow::layOut() {
    auto* material = new QGroupBox(QCoreApplication::translate("Window", "Material"), this);
    auto* materialForm = new QFormLayout(material);
    // addRow() makes the label the field's buddy, so the letter after & moves the keyboard to the
    // field. The letters written in this file, those of the buttons and the check box included,
    // all differ; a new one should too.
    materialForm->addRow(QCoreApplication::translate("Window", "&Analysis:"), analysis);
    materialForm->addRow(QCoreApplication::translate("Window", "&E:"), youngsModulus);
    materialForm->addRow(QCoreApplication::translate("Window", "&Poisson's ratio \u03BD:"), poissonsRatio);
    materialForm->addRow(QCoreApplication::translate("Window", "&Thickness:"), thickness);
    auto* elements = new QGroupBox(QCoreApplication::translate("Window", "Formulation"), this);
    auto* elementsForm = new QFormLayout(elements);
    // The label comes from the same kind as the combo's entries, so a new element kind gets its
    // row without a change here.
    for (std::size_t k = 0; k < formulations.size(); ++k)
        elementsForm->addRow(QCoreApplication::translate("Window", elementKinds()[k]->formulations.label), formulations[k]);
    auto* load = new QGroupBox(QCoreApplication::translate("Window", "Load"), this);
    auto* loadForm = new QFormLayout(load);
    loadForm->addRow(QCoreApplication::translate("Window", "Loa&d case:"), loadCase);
    loadForm->addRow(QCoreApplication::translate("Window", "&Resultant:"), resultant);
    auto* drawing = new QGroupBox(QCoreApplication::translate("Window", "Drawing"), this);
    auto* drawingForm = new QFormLayout(drawing);
    drawingForm->addRow(QCoreApplication::translate("Window", "E&xaggeration:"), exaggeration);
    drawingForm->addRow(stressField);
    drawingForm->addRow(QCoreApplication::translate("Window", "Co&mponent:"), component);
    drawingForm->addRow(QCoreApplication::translate("Window", "Reco&very:"), recovery);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(solveButton);
    buttons->addWidget(compareButton);
    // The stretch takes the spare width, which keeps the two copy buttons at the right, apart from
    // Solve and Compare.
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(copyLatexButton);
    auto* layout = new QVBoxLayout(this);
    // The inner rows are made without a parent; addLayout() below hands them to the window's
    // layout, which then owns them.
    auto* fields = new QHBoxLayout;
    fields->addWidget(material);
    fields->addWidget(elements);
    auto* more = new QHBoxLayout;
    more->addWidget(load);
    more->addWidget(drawing);
    layout->addLayout(fields);
    layout->addLayout(more);
    layout->addLayout(buttons);
    layout->addWidget(figures);
    layout->addWidget(why);
}

void StudyWindow::connectFields() {
    // A combo reports as soon as its index changes. The line edits wait for editingFinished, so a
    // number is not taken half typed.
    std::vector<QComboBox*> boxes{analysis, loadCase};
    boxes.insert(boxes.end(), formulations.begin(), formulations.end());
    for (QComboBox* box : boxes) connect(box, &QComboBox::currentIndexChanged, this, [this] { studyEdited(); });
    for (QLineEdit* field : {youngsModulus, poissonsRatio, thickness, resultant})
        connect(field, &QLineEdit::editingFinished, this, [this] { studyEdited(); });
    // One handler serves all four drawing fields: it reads them together and compares the whole
    // drawing. shownDrawing_ is updated before the callback, so that a showStudy() called from
    // within it finds the drawing already shown.
    auto drawingEdited = [this] {
        if (drawingInFields() == shownDrawing_) return;
        shownDrawing_ = drawingInFields();
        if (onDrawingChanged) onDrawingChanged(shownDrawing_);
    };
    // valueChanged comes at each keystroke by default: typing 250 reports 2, 25 and then 250, and
    // each is passed on as a drawing.
    connect(exaggeration, &QDoubleSpinBox::valueChanged, this, drawingEdited);
    connect(stressField, &QCheckBox::toggled, this, drawingEdited);
    connect(component, &QComboBox::currentIndexChanged, this, drawingEdited);
    connect(recovery, &QComboBox::currentIndexChanged, this, drawingEdited);
    // Calling an empty std::function throws, so the callbacks are tested first; the window works
    // with none of them set.
    connect(solveButton, &QPushButton::clicked, this, [this] {
        if (onSolve) onSolve();
    });
    connect(compareButton, &QPushButton::clicked, this, [this] {
        if (onCompare) onCompare();
    });
    // The text is made from the kept table, not read from the cells on screen. Without a table the
    // button is disabled, and the test keeps the empty optional from being read.
    connect(copyButton, &QPushButton::clicked, this, [this] {
        if (table_) QApplication::clipboard()->setText(QString::fromStdString(studyTableText(*table_)));
    });
    connect(copyLatexButton, &QPushButton::clicked, this, [this] {
        if (table_) QApplication::clipboard()->setText(QString::fromStdString(studyTableLatex(*table_, 4)));
    });
}

// editingFinished also comes when a field merely loses the keyboard, so an unchanged study stops
// here and is not handed on. Without a study there is nothing to edit.
void StudyWindow::studyEdited() {
    if (!shownStudy_ || studyInFields() == *shownStudy_) return;
    // Stored before the callback: when the same study is shown back, showStudy() finds it equal
    // and leaves the fields as they are.
    shownStudy_ = studyInFields();
    if (onStudyChanged) onStudyChanged(*shownStudy_);
}

Study StudyWindow::studyInFields() const {
    // Starts from the study last shown, so that whatever has no field here is carried over
    // unchanged.
    Study study = shownStudy_.value_or(Study{});
    study.material.analysis = Analysis(analysis->currentIndex());
    // The right-hand side still holds the stored value, which fieldValue() needs both to compare
    // with the text and to return when the text is untouched.
    study.material.E = fieldValue(youngsModulus, study.material.E);
    study.material.nu = fieldValue(poissonsRatio, study.material.nu);
    study.material.thickness = fieldValue(thickness, study.material.thickness);
    // A combo with nothing selected has the index -1; that kind then keeps the formulation it had
    // in the study.
    for (std::size_t k = 0; k < formulations.size(); ++k)
        if (formulations[k]->currentIndex() >= 0) study.formulation.choose(*elementKinds()[k], formulations[k]->currentIndex());
    study.load = LoadCase(loadCase->currentIndex());
    study.resultant = fieldValue(resultant, study.resultant);
    return study;
}

// The values are matched by position: exaggeration, stress, component, recovery. The casts rely on
// the combos listing their entries in the enums' order.
SolutionDrawing StudyWindow::drawingInFields() const {
    return {exaggeration->value(), stressField->isChecked(), StressComponent(component->currentIndex()), StressRecovery(recovery->currentIndex())};
}

void StudyWindow::showStudy(const std::optional<Study>& study, const SolutionDrawing& drawing) {
    // With a study, an equal state leaves the fields and the text cursor alone. Without one the
    // rest always runs, which the constructor's first call depends on.
    if (study == shownStudy_ && drawing == shownDrawing_ && study) return;
    shownStudy_ = study;
    shownDrawing_ = drawing;
    // Without a study the fields still need contents, so they show a default study's values,
    // disabled.
    const Study shown = study.value_or(Study{});
    std::vector<QWidget*> fields{analysis, youngsModulus, poissonsRatio, thickness, loadCase, resultant, exaggeration,
                                 stressField, component, recovery, solveButton, compareButton};
    fields.insert(fields.end(), formulations.begin(), formulations.end());
    // Disabling the widget that has the keyboard takes the focus away, which in a line edit can
    // emit editingFinished. The blocker, which lasts for one widget, keeps that from being read as
    // an edit.
    for (QWidget* w : fields) {
        const QSignalBlocker quiet(w);
        w->setEnabled(study.has_value());
    }
    // All the blockers are held together until the function returns. The fields are written one
    // after another, and a signal in between would have studyInFields() read a mixture of the old
    // study and the new, and report it.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QWidget* w : fields) quiet.push_back(std::make_unique<QSignalBlocker>(w));
    analysis->setCurrentIndex(int(shown.material.analysis));
    setField(youngsModulus, shown.material.E);
    setField(poissonsRatio, shown.material.nu);
    setField(thickness, shown.material.thickness);
    // The reverse of the loop in studyInFields(): choiceOf() gives the index that choose() takes.
    for (std::size_t k = 0; k < formulations.size(); ++k) formulations[k]->setCurrentIndex(shown.formulation.choiceOf(*elementKinds()[k]));
    loadCase->setCurrentIndex(int(shown.load));
    setField(resultant, shown.resultant);
    exaggeration->setValue(drawing.exaggeration);
    stressField->setChecked(drawing.stress);
    component->setCurrentIndex(int(drawing.component));
    recovery->setCurrentIndex(int(drawing.recovery));
    // Emptied when there is a study, so that an earlier note does not stay under the fields.
    why->setText(study ? QString() : QCoreApplication::translate("Window", "No mesh to study: make one with Element > New Mesh or Element > Ready-made > Meshes"));
}

void StudyWindow::showTable(const StudyTable* table) {
    // The pointer serves as the condition: null disables both copy buttons and hides the table.
    copyButton->setEnabled(table);
    copyLatexButton->setEnabled(table);
    figures->setVisible(table);
    if (!table) {
        // Drops the kept table too, so that an old one cannot be copied. The hidden cells keep
        // their contents until the next table fills them.
        table_.reset();
        return;
    }
    // A copy, so that the copy buttons do not depend on how long the caller's table lives.
    table_ = *table;
    fill(figures, studyPageTable(*table));
    // The columns' names are longer than their numbers.
    figures->resizeColumnsToContents();
}
