#include "NewMeshDialog.h"

#include "Element.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

const ElementKind* const Kinds[] = {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad};
constexpr int MostCells = 8;

QSpinBox* cellsBox(QWidget* parent, const QString& name, const QString& toolTip) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, MostCells);
    box->setValue(2);
    box->setAccessibleName(name);
    box->setToolTip(toolTip);
    return box;
}

}  // namespace

NewMeshDialog::NewMeshDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("New Mesh");
    kindBox = new QComboBox(this);
    for (const ElementKind* kind : Kinds) kindBox->addItem(kind->name);
    kindBox->setAccessibleName("Kind of element");
    kindBox->setToolTip("The kind of every element of the mesh");
    columnsBox = cellsBox(this, "Columns", "How many elements across the reference square, 1 to 8");
    rowsBox = cellsBox(this, "Rows", "How many elements up the reference square, 1 to 8");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setToolTip("Clears the element view and shows the mesh");
    buttons->button(QDialogButtonBox::Cancel)->setToolTip("Leaves the element view as it is");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow("&Kind:", kindBox);
    form->addRow("&Columns:", columnsBox);
    form->addRow("&Rows:", rowsBox);
    form->addRow(buttons);
}

const ElementKind& NewMeshDialog::kind() const { return *Kinds[std::size_t(std::max(0, kindBox->currentIndex()))]; }
int NewMeshDialog::columns() const { return columnsBox->value(); }
int NewMeshDialog::rows() const { return rowsBox->value(); }
