/*
 * Turns the program's arguments into one CommandLine value and builds the help, version and about
 * texts. parseCommandLine goes through the arguments once, left to right, filling in the value as
 * it goes, and returns at the first mistake or at a request for help or the version. What depends
 * on several arguments together, such as the number of files and which options go with which
 * action, is settled after the loop. Nothing here prints or ends the program: a mistake comes back
 * as the Refuse action with its message.
 */
#include "CommandLine.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// The ways to call the program, in no language.
const char* const Calls[] = {
    "isoparametric [FILE]",
    "isoparametric --export OUT [--scale N] [--view element|reference] [--no-scales] FILE.isoel",
    "isoparametric --report OUT.json FILE.isoel",
};

// How many columns a terminal gives `text`: a character each, two for the
// wide ones of East Asian scripts (those of three bytes in UTF-8 and up).
std::size_t columnsOf(const std::string& text) {
    // Continuation bytes (binary 10xxxxxx) are skipped, so each character counts once, by its lead
    // byte: "Usage:" gives 6, a two-byte é gives 1, and a lead byte from 0xE0 up gives 2.
    std::size_t columns = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) columns += c >= 0xE0 ? 2 : 1;
    return columns;
}

CommandLine refused(const std::string& why) {
    // Starts from a fresh value, so whatever was parsed before the mistake is dropped and only the
    // action and the message differ from the defaults.
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = "isoparametric: " + why + "\nTry 'isoparametric --help' for the options.";
    return line;
}

// Whether an option that takes a value has one; `k` moves onto it.
bool takeValue(const std::vector<std::string>& arguments, std::size_t& k, std::string& value) {
    // On failure neither `k` nor `value` has changed. The next argument is taken whatever it
    // starts with, so a value may begin with a dash.
    if (k + 1 >= arguments.size()) return false;
    value = arguments[++k];
    return true;
}

// Qt's own options, with one dash or two, which the application takes for
// itself once it starts: how many arguments each is (0 for none of Qt's).
int qtOptionLength(const std::string& argument) {
    // The search for a dash starts at index 1 and goes backwards, so "--style" is cut after its
    // second dash and "-style" after its first, while dashes further on stay in the name. For "--"
    // the name is empty and matches nothing, which leaves that argument to the caller's own test.
    const std::string name = argument.substr(argument.rfind('-', 1) + 1);
    static const char* const WithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                            "qwindowtitle", "qwindowicon", "display", "style", "stylesheet", "session",
                                            "name", "title", "geometry", "qmljsdebugger"};
    static const char* const Alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* option : WithValue)
        if (name == option) return 2;
    for (const char* option : Alone)
        if (name == option) return 1;
    return 0;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool exporting = false, optionsEnd = false;
    std::vector<std::string> files;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        // An empty argument and a lone "-" count as files, as does everything after "--".
        if (optionsEnd || a.empty() || a[0] != '-' || a == "-") {
            files.push_back(a);
        } else if (const int length = qtOptionLength(a)) {
            // The loop's own step passes the option, so this adds 1 for an option with a value and
            // 0 for one without. If the value is missing, `k` lands on the end and the loop stops.
            k += std::size_t(length - 1);
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--help" || a == "-h") {
            // Returns without looking further: "--help --bogus" shows the help, while "--bogus
            // --help" has already been refused.
            line.action = CommandLine::Action::Help;
            return line;
        } else if (a == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (a == "--export") {
            if (!takeValue(arguments, k, line.exportPath)) return refused("--export needs the file to write");
            exporting = true;
        } else if (a == "--report") {
            if (!takeValue(arguments, k, line.reportPath)) return refused("--report needs the file to write");
        } else if (a == "--scale") {
            std::string value;
            if (!takeValue(arguments, k, value)) return refused("--scale needs 1, 2, 4 or 8");
            // Compared as text, so "02" or "1.0" is refused and std::stoi below only sees a number
            // it can read.
            const std::vector<std::string> scales{"1", "2", "4", "8"};
            if (std::find(scales.begin(), scales.end(), value) == scales.end()) return refused("--scale takes 1, 2, 4 or 8, not '" + value + "'");
            line.scale = std::stoi(value);
        } else if (a == "--no-scales") {
            line.besideView = false;
        } else if (a == "--view") {
            std::string value;
            if (!takeValue(arguments, k, value)) return refused("--view needs element or reference");
            if (value != "element" && value != "reference") return refused("--view takes element or reference, not '" + value + "'");
            line.elementView = value == "element";
        } else {
            return refused("unknown option '" + a + "'");
        }
    }
    // Counted after the loop because a file may stand before, between or after the options.
    if (files.size() > 1) return refused("one file at a time, not " + std::to_string(files.size()));
    if (!files.empty()) line.file = files.front();
    if (!line.reportPath.empty()) {
        if (exporting) return refused("--report and --export go one at a time");
        if (line.file.empty()) return refused("--report needs the element file to solve");
        // These options are noticed by values that differ from the defaults, so "--scale 1" or
        // "--view element" passes here and in the same test for a plain run below.
        if (line.scale != 1 || !line.elementView || !line.besideView) return refused("--scale, --view and --no-scales go with --export");
        line.action = CommandLine::Action::Report;
        return line;
    }
    if (exporting) {
        if (line.file.empty()) return refused("--export needs the element file to export");
        line.action = CommandLine::Action::Export;
    } else if (line.scale != 1 || !line.elementView || !line.besideView) {
        return refused("--scale, --view and --no-scales go with --export");
    }
    // Without --report or --export the action is still Run, and an empty `file` means none was
    // named.
    return line;
}

std::string programVersion() { return PROGRAM_VERSION; }

// Everything after the usage lines, as one text a translation takes whole.
const char* const HelpBody = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Shows how the shape functions of an isoparametric quadrilateral element (four, eight or nine nodes)\n"
    "map the reference square, on a checkerboard or a picture.\n"
    "\n"
    "  FILE                  a picture (PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF, EMF) or an element file\n"
    "  --export OUT          write a view of the element file as the program shows it after opening it,\n"
    "                        without a display: PNG, SVG or PDF by OUT's extension; exits 1 if it cannot\n"
    "  --scale N             with --export: 1, 2, 4 or 8 times the view's device pixels (1 at start)\n"
    "  --view element|reference\n"
    "                        with --export: which view (element at start)\n"
    "  --no-scales           with --export: without the colour scales and legends of the aids that are on,\n"
    "                        which stand beside the view otherwise\n"
    "  --report OUT.json     solve the element file's study of its mesh, without a display, and write every\n"
    "                        node's displacement, the stress at every Gauss point and the load case's figures;\n"
    "                        exits 1, saying why, if it cannot\n"
    "  -h, --help            this text\n"
    "  --version             the version and licence\n");

std::string helpText(const std::function<std::string(const char*)>& translated) {
    // The language's word for the calls, and each call under the first.
    const std::string word = translated(QT_TRANSLATE_NOOP("CommandLine", "Usage:"));
    std::string text;
    // An empty `text` marks the first call, which gets the word itself; later calls get as many
    // spaces as the word has columns, six for "Usage:", so that they line up under the first in
    // any language.
    for (const char* call : Calls) text += (text.empty() ? word : std::string(columnsOf(word), ' ')) + " " + call + "\n";
    return text + "\n" + translated(HelpBody);
}

std::string versionText() {
    return "isoparametric " + programVersion() +
           "\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string aboutText(const std::string& qtBuilt, const std::string& qtRunning) {
    // Both Qt versions are joined into the HTML as given, so each must be text that reads the same
    // as markup.
    return "<p><b>Isoparametric element and shape functions</b>, version " + programVersion() +
           "</p>"
           "<p>Shows how the shape functions of a four-node, eight-node or nine-node isoparametric quadrilateral "
           "element map the reference square, and what the method computes on it: J and det J, the Gauss points, "
           "the element's quality and its stiffness matrix.</p>"
           "<p>Free software under the GNU General Public License, version 3 or (at your option) any "
           "later version (GPL-3.0-or-later). It comes without any warranty.</p>"
           "<p>Built with Qt " + qtBuilt + ", running on Qt " + qtRunning + ".</p>";
}
