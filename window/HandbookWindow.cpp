/*
 * Shows the handbook, a Markdown resource built into the program, in a dialog whose only content
 * is a text browser filling it to the edges.
 */
#include "HandbookWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

HandbookWindow::HandbookWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("Window", "Isoparametric Handbook"));
    setAccessibleName(QCoreApplication::translate("Window", "Handbook"));
    auto* browser = new QTextBrowser(this);
    browser->setAccessibleName(QCoreApplication::translate("Window", "Handbook text"));
    browser->setToolTip(QCoreApplication::translate("Window", "How to use the program, the formulas, the shortcuts and the file formats"));
    // Web links open in the user's own browser instead of replacing the handbook.
    browser->setOpenExternalLinks(true);
    // The README's pictures, as it names them.
    browser->setSearchPaths({":/handbook"});
    browser->setMarkdown(text());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(760, 640);
}

// Read anew on each call. If the resource cannot be opened, the sentence returned is shown as the
// page.
QString HandbookWindow::text() {
    QFile file(":/handbook/handbook.md");
    if (!file.open(QIODevice::ReadOnly)) return "The handbook is missing from this build.";
    return QString::fromUtf8(file.readAll());
}
