#pragma once

// The commands that a scene's steps name, played on anything that has the
// commands by their names: the editor without a window, or a user clicking
// the real window's buttons.

#include <string>

// Plays grid, draw4, draw8, press (at x, y), t4 or t8; false, doing
// nothing, for any other name.
template <typename Commands>
bool playSceneStep(Commands& commands, const std::string& command, int x = 0, int y = 0) {
    if (command == "grid") commands.Button6Click();
    else if (command == "draw4") commands.Button5Click();
    else if (command == "draw8") commands.Button4Click();
    else if (command == "press") commands.Image2MouseDown(x, y);
    else if (command == "t4") commands.Button1Click();
    else if (command == "t8") commands.Button3Click();
    else return false;
    return true;
}
