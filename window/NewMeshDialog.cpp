/*
 * Asks for an element kind and a grid size, and gives the answers through three getters that read
 * the boxes directly. The constructor fills the kind list in the order of elementKinds(), and
 * kind() turns the chosen index back into an entry of that list. Nothing is changed here: the
 * caller runs the dialog and reads the getters once it is accepted.
 */
#include "NewMeshDialog.h"

#include "Element.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The tooltips below spell out "1 to 8", so they and their translations must change with this
// number.
constexpr int MostCells = 8;

QSpinBox* cellsBox(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* box = new QSpinBox(parent);
    // The spin box itself keeps the value within the range, so columns() and rows() need no check
    // of their own.
    box->setRange(1, MostCells);
    box->setValue(2);
    box->setAccessibleName(name);
    box->setToolTip(toolTip);
    return box;
}

}  // namespace

NewMeshDialog::NewMeshDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("Window", "New Mesh"));
    kindBox = new QComboBox(this);
    for (const ElementKind* kind : elementKinds()) kindBox->addItem(QString::fromStdString(shownName(*kind)));
    kindBox->setAccessibleName(QCoreApplication::translate("Window", "Kind of element"));
    kindBox->setToolTip(QCoreApplication::translate("Window", "The kind of every element of the mesh"));
    columnsBox = cellsBox(this, QCoreApplication::translate("Window", "Columns"), QCoreApplication::translate("Window", "How many elements across the reference square, 1 to 8"));
    rowsBox = cellsBox(this, QCoreApplication::translate("Window", "Rows"), QCoreApplication::translate("Window", "How many elements up the reference square, 1 to 8"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setToolTip(QCoreApplication::translate("Window", "Clears the element view and shows the mesh"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(QCoreApplication::translate("Window", "Leaves the element view as it is"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("Window", "&Kind:"), kindBox);
    form->addRow(QCoreApplication::translate("Window", "&Columns:"), columnsBox);
    form->addRow(QCoreApplication::translate("Window", "&Rows:"), rowsBox);
    form->addRow(buttons);
}

// currentIndex() is -1 when nothing is selected; max turns that into 0, the first kind.
// elementKinds() must therefore not be empty.
const ElementKind& NewMeshDialog::kind() const { return *elementKinds()[std::size_t(std::max(0, kindBox->currentIndex()))]; }
int NewMeshDialog::columns() const { return columnsBox->value(); }
int NewMeshDialog::rows() const { return rowsBox->value(); }
