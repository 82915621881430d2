#pragma once

// What `isoparametric` is asked to do by its arguments, and the texts it
// answers with, decided before any window or display exists.

#include <functional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Action {
        Run,     // the window, opening `file` if one is named
        Help,    // --help: the options, on standard output
        Version, // --version: the version and licence
        Export,  // --export OUT FILE: a view of an element file, without a display
        Report,  // --report OUT FILE: the element file's study solved, as JSON
        Refuse,  // a mistake in the arguments, said in `refusal`
    };
    Action action = Action::Run;
    std::string file;
    std::string exportPath;  // OUT, whose extension says PNG, SVG or PDF
    std::string reportPath;
    int scale = 1;           // PNG: 1, 2, 4 or 8 times the view's device pixels
    bool elementView = true; // or the reference view
    bool besideView = true;  // the aids' colour scales and legends beside it, as the export dialog has them at start
    std::string refusal;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The program's version, as the build gives it.
std::string programVersion();
// --help's text, its part after the usage lines as `translated` gives it
// (English unless a translation is given).
std::string helpText(const std::function<std::string(const char*)>& translated = [](const char* text) { return std::string(text); });
// The version and the licence, as --version prints them.
std::string versionText();
// Help > About's text: what the program shows, its version and licence,
// and the Qt it was built with and runs on (HTML).
std::string aboutText(const std::string& qtBuilt, const std::string& qtRunning);
