#pragma once

// Element > New Mesh (Ctrl+M): the kind of its elements and how many
// columns and rows of them, 1 to 8 each.

#include <QDialog>

struct ElementKind;
class QComboBox;
class QSpinBox;

class NewMeshDialog : public QDialog {
public:
    explicit NewMeshDialog(QWidget* parent);

    const ElementKind& kind() const;
    int columns() const;
    int rows() const;

    QComboBox* kindBox;
    QSpinBox* columnsBox;
    QSpinBox* rowsBox;
};
