#pragma once

// The program's seven commands, free of any window toolkit. The main window
// forwards its button clicks and mouse presses here.

#include "ElementStatus.h"
#include "ViewModel.h"

#include <string>

class ElementEditor {
public:
    ElementEditor(int viewWidth, int viewHeight) : Image1(viewWidth, viewHeight), Image2(viewWidth, viewHeight) {}

    ViewModel Image1;  // the reference view
    ViewModel Image2;  // the element view

    void Button1Click();  // "Transform", four nodes
    void Button3Click();  // "Transform", eight nodes
    void Button4Click();  // "Draw 8 NodePoly"
    void Button5Click();  // "Draw 4 NodePoly"
    void Button6Click();  // "Draw Grid"
    // A press on the element view at pixel (x, y); every button counts.
    void Image2MouseDown(int x, int y);
    // "Load Image" once a file is chosen: the picture replaces the reference
    // view's; a file that fails to load leaves the view as it was.
    void loadPicture(const std::string& path);

    // The element the element view shows: the one being placed, or the one
    // the last transform painted, whichever came last; and whether it is
    // still being placed.
    ShownElement shownElement() const { return shown_; }
    bool shownElementIsBeingPlaced() const { return placing_; }

private:
    void drawNodes();
    void show(ShownElement element, bool placing) {
        shown_ = element;
        placing_ = placing;
    }

    ShownElement shown_ = ShownElement::None;
    bool placing_ = false;
};
