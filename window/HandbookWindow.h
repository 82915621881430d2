#pragma once

// Help > Handbook: the handbook (the README's part for users), shown in a
// window of its own beside the main one.

#include <QDialog>

class HandbookWindow : public QDialog {
public:
    explicit HandbookWindow(QWidget* parent);
    // The handbook's text, as Markdown.
    static QString text();
};
