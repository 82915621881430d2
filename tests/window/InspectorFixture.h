#pragma once

// The main window with the inspector's keys and pointer moves, as the
// inspector's window tests start from.

#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>

#include <sstream>
#include <string>
#include <vector>

class InspectorTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    void keys(Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(QApplication::activeWindow() ? QApplication::activeWindow() : &window, key, modifiers);
        QCoreApplication::processEvents();
    }
    // The pointer moved onto device pixel (x, y) of a view, no button held.
    void pointAt(const QWidget* view, int x, int y) {
        using namespace element_presses;
        send(window, windowPositionOf(window, view, x, y), Qt::NoButton, QEvent::MouseMove, nextTimestamp());
        QCoreApplication::processEvents();
    }
    // The curved eight-node element with the inspector open and the pointer
    // at a point of it where det J is no round number.
    void inspectTheCurvedElement() {
        curvedEightNodeElement();
        keys(Qt::ControlModifier, Qt::Key_I);
        const int side = window.session.editor.Image2.Width();
        pointAt(window.Image2Widget, side * 3 / 8, side * 5 / 8);
    }
    // The four-node square of side 200 on the design's view: x = 100 xi, y = 100 eta.
    void placeSquare() {
        click(window.Button6);
        click(window.Button5);
        for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) press(x, y);
    }
    // The copied text's values of one quantity.
    static std::vector<double> copied(const std::string& name) {
        std::istringstream lines(QApplication::clipboard()->text().toStdString());
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string field;
            std::getline(fields, field, '\t');
            if (field != name) continue;
            std::vector<double> values;
            while (std::getline(fields, field, '\t')) values.push_back(std::stod(field));
            return values;
        }
        return {};
    }
};
