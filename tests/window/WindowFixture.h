#pragma once

// The real main window, freshly started, with its error box and file dialog
// replaced so that tests see the messages and choose the files.

#include "ElementPresses.h"
#include "main_window.h"
#include "PictureOpeningWatch.h"
#include "NodePlacement.h"
#include "ViewWidget.h"
#include "support/CurvedElement.h"
#include "support/TestImages.h"
#include "support/TestPictureReader.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// A view's bitmap. A view without one fails the test that asked (GoogleTest
// reports the exception) instead of crashing the whole test program.
inline const TBitmap& bitmapOf(const ViewModel& view) {
    if (!view.bitmap()) throw std::runtime_error("the view holds no bitmap");
    return *view.bitmap();
}

// Whether a view shows its bitmap one pixel to one device pixel, with no aid over it.
inline bool showsItsBitmap(QWidget* widget, const ViewModel& view) {
    const PixelBuffer& bitmap = bitmapOf(view).pixels();
    const PixelBuffer shown = pixelsOf(widget->grab().toImage());
    return shown.width() == bitmap.width() && shown.height() == bitmap.height() && shown.pixels() == bitmap.pixels();
}

class WindowFixture {
protected:
    void startWindow() {
        // Undo stops at the fresh tables, not at whatever the test before left in them.
        window.session.history.restart();
        window.session.editor.pictures.pictureReader = testPictureReader();
        window.showError = [this](const QString& caption, const QString& text) {
            errorCaptions.push_back(caption.toStdString());
            errors.push_back(text.toStdString());
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Until the picture being opened shows, or its error does.
    void waitForPicture() {
        for (int k = 0; k < 2000 && window.pictureOpening->busy(); ++k) QTest::qWait(5);
        ASSERT_FALSE(window.pictureOpening->busy()) << "the picture reader took over ten seconds";
    }
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) { pressElement(window, x, y, button); }

    // The commands as a user gives them, by the names the commands have:
    // clicks on the window's buttons and presses on its element view.
    struct UserCommands {
        TForm1& window;
        void Button1Click() { click(window.Button1); }
        void Button3Click() { click(window.Button3); }
        void Button4Click() { click(window.Button4); }
        void Button5Click() { click(window.Button5); }
        void Button6Click() { click(window.Button6); }
        void Image2MouseDown(int x, int y) { pressElement(window, x, y); }
    };
    UserCommands user{window};
    // "Load Image", the dialog answering with `path`.
    void load(const std::string& path) {
        window.OpenDialog1.Execute = [path](QWidget*) { return std::optional(QString::fromStdString(path)); };
        click(window.Button2);
    }
    // A checkerboard carried through the curved eight-node element of the README.
    void curvedEightNodeElement() {
        click(window.Button6);
        click(window.Button4);
        const int side = window.session.editor.Image2.Width(), middle = side / 2;
        for (TPoint p : CurvedEightNodeElement) press(middle + p.X, middle - p.Y);
        click(window.Button3);
        ASSERT_TRUE(errors.empty());
    }
    TColor reference(int x, int y) const { return bitmapOf(window.session.editor.Image1).pixels().pixel(x, y); }
    TColor element(int x, int y) const { return bitmapOf(window.session.editor.Image2).pixels().pixel(x, y); }

    TForm1 window;
    std::vector<std::string> errors;         // the texts the error box would have shown
    std::vector<std::string> errorCaptions;  // and its captions
};
