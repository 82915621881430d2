#pragma once

// The commands that a scene's steps name, played on the editor without a
// window.

#include "ElementEditor.h"

#include <string>

// Plays grid, draw4, draw8, press (at x, y), t4 or t8; false, doing
// nothing, for any other name.
inline bool playSceneStep(ElementEditor& editor, const std::string& command, int x = 0, int y = 0) {
    if (command == "grid") editor.Button6Click();
    else if (command == "draw4") editor.Button5Click();
    else if (command == "draw8") editor.Button4Click();
    else if (command == "press") editor.Image2MouseDown(x, y);
    else if (command == "t4") editor.Button1Click();
    else if (command == "t8") editor.Button3Click();
    else return false;
    return true;
}
