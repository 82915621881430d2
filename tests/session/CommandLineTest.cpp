// What the arguments ask for, decided before any window exists.

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Action = CommandLine::Action;

// Each row pairs an argument list with the parse it should give, and one loop compares them. A
// refused row is held to the first line of its message, any other row to its file, export path,
// scale and view. Help and version win over what stands beside them: "a.png -h" yields no file,
// and "--version --bogus" is not refused.
TEST(CommandLine, TheArgumentsOnATable) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        // In a Refuse row these two and the scale and view below are fillers, since the loop moves
        // on before comparing them.
        std::string file, exportPath;
        // 1 is also what a row without --scale expects, as true is for the view without --view.
        int scale;
        bool elementView;
        std::string refusal;  // its first line
    } cases[] = {
        {{}, Action::Run, "", "", 1, true, ""},
        {{"grid.png"}, Action::Run, "grid.png", "", 1, true, ""},
        {{"--", "--odd name.png"}, Action::Run, "--odd name.png", "", 1, true, ""},
        {{"-platform", "offscreen", "a.isoel"}, Action::Run, "a.isoel", "", 1, true, ""},
        {{"--style=fusion"}, Action::Refuse, "", "", 1, true, "isoparametric: unknown option '--style=fusion'"},
        {{"--style", "fusion", "--reverse"}, Action::Run, "", "", 1, true, ""},
        {{"--help"}, Action::Help, "", "", 1, true, ""},
        {{"a.png", "-h"}, Action::Help, "", "", 1, true, ""},
        {{"--version", "--bogus"}, Action::Version, "", "", 1, true, ""},
        {{"--bogus"}, Action::Refuse, "", "", 1, true, "isoparametric: unknown option '--bogus'"},
        {{"a.png", "b.png"}, Action::Refuse, "", "", 1, true, "isoparametric: one file at a time, not 2"},
        {{"--export", "out.png", "a.isoel"}, Action::Export, "a.isoel", "out.png", 1, true, ""},
        {{"--scale", "8", "--view", "reference", "--export", "o.pdf", "a.isoel"}, Action::Export, "a.isoel", "o.pdf", 8, false, ""},
        {{"--export", "out.png"}, Action::Refuse, "", "", 1, true, "isoparametric: --export needs the element file to export"},
        {{"--export"}, Action::Refuse, "", "", 1, true, "isoparametric: --export needs the file to write"},
        {{"--export", "o.png", "--scale", "3", "a.isoel"}, Action::Refuse, "", "", 1, true,
         "isoparametric: --scale takes 1, 2, 4 or 8, not '3'"},
        {{"--export", "o.png", "--view", "both", "a.isoel"}, Action::Refuse, "", "", 1, true,
         "isoparametric: --view takes element or reference, not 'both'"},
        {{"--scale", "2", "a.isoel"}, Action::Refuse, "", "", 1, true, "isoparametric: --scale, --view and --no-scales go with --export"},
        {{"--no-scales", "a.isoel"}, Action::Refuse, "", "", 1, true, "isoparametric: --scale, --view and --no-scales go with --export"},
        {{"--report", "r.json", "a.isoel"}, Action::Report, "a.isoel", "", 1, true, ""},
        {{"--report", "r.json"}, Action::Refuse, "", "", 1, true, "isoparametric: --report needs the element file to solve"},
        {{"--report"}, Action::Refuse, "", "", 1, true, "isoparametric: --report needs the file to write"},
        {{"--report", "r.json", "--export", "o.png", "a.isoel"}, Action::Refuse, "", "", 1, true,
         "isoparametric: --report and --export go one at a time"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& a : c.arguments) joined += a + " ";
        // The rows share the same checks, so a failure is told apart by its arguments, which this
        // adds to the message until the iteration ends.
        SCOPED_TRACE(joined);
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        // This branches on the parsed action, not the expected one. EXPECT_EQ does not stop the
        // test, so a row refused by mistake goes on to fail against its empty refusal too.
        if (line.action == Action::Refuse) {
            // Without a newline, find gives npos and substr takes the whole message.
            EXPECT_EQ(line.refusal.substr(0, line.refusal.find('\n')), c.refusal);
            // No expected first line contains "--help", so the pointer to it has to come further
            // down the message.
            EXPECT_NE(line.refusal.find("--help"), std::string::npos) << "says where the options are";
            continue;
        }
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.exportPath, c.exportPath);
        EXPECT_EQ(line.scale, c.scale);
        EXPECT_EQ(line.elementView, c.elementView);
    }
    // besideView and reportPath have no column in the table and are checked here instead.
    EXPECT_TRUE(parseCommandLine({"--export", "o.png", "a.isoel"}).besideView) << "as the export dialog, at start";
    EXPECT_FALSE(parseCommandLine({"--export", "o.png", "--no-scales", "a.isoel"}).besideView);
    EXPECT_EQ(parseCommandLine({"--report", "r.json", "a.isoel"}).reportPath, "r.json");
}

// The texts name every option, the version and licence, and every kind of element.
// The calls stand under one another after the word for them, in any
// language's width: a wide script's characters take two columns each.
TEST(CommandLine, TheUsageLinesStandUnderTheirWord) {
    const std::string english = helpText();
    // The + 1 keeps the newline that ends the last usage line, so the block is compared up to the
    // blank line.
    EXPECT_EQ(english.substr(0, english.find("\n\n") + 1),
              "Usage: isoparametric [FILE]\n"
              "       isoparametric --export OUT [--scale N] [--view element|reference] [--no-scales] FILE.isoel\n"
              "       isoparametric --report OUT.json FILE.isoel\n");
    // The indent is the word's columns plus one space: "Aufruf:" takes 7, giving 8, while three
    // wide characters take 6, giving 7.
    for (const auto& [word, indent] : {std::pair("Aufruf:", 8), std::pair("\u7528\u6CD5\uFF1A", 7)}) {
        const std::string text = helpText([word = std::string(word)](const char* english) { return english == std::string("Usage:") ? word : english; });
        EXPECT_EQ(text.rfind(std::string(word) + " isoparametric [FILE]\n", 0), 0u) << text;
        // With the newline in front and the program's name behind, the indent must match exactly:
        // one space more or less is not found.
        EXPECT_NE(text.find("\n" + std::string(std::size_t(indent), ' ') + "isoparametric --report"), std::string::npos) << word;
    }
}

TEST(CommandLine, TheTextsSayWhatTheyShould) {
    for (const char* option : {"--export OUT", "--report OUT.json", "--scale N", "--view element|reference", "--no-scales", "--help", "--version"})
        EXPECT_NE(helpText().find(option), std::string::npos) << option;
    // 14 is the length of "isoparametric " with its space, so the text must open with name and
    // version, whatever follows.
    EXPECT_EQ(versionText().substr(0, 14 + programVersion().size()), "isoparametric " + programVersion());
    EXPECT_NE(versionText().find("GPL-3.0-or-later"), std::string::npos);
    const std::string about = aboutText("6.4.2", "6.4.2");
    for (const char* said : {"four-node, eight-node or nine-node", "GPL-3.0-or-later", "Built with Qt 6.4.2"})
        EXPECT_NE(about.find(said), std::string::npos) << said;
    EXPECT_NE(about.find("version " + programVersion()), std::string::npos);
}

}  // namespace
