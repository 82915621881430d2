#pragma once

// The element file the session's work is: where Save Element writes, what
// it writes, and whether anything changed since it was last opened or
// saved. It reads the session's editor, history, aids and study; the
// session's commands tell it when a file was opened or saved.

#include "EditHistory.h"
#include "ElementEditor.h"
#include "ElementFile.h"
#include "Study.h"

#include <cstdint>
#include <optional>
#include <string>

struct AidSwitches;

class ElementDocument {
public:
    ElementDocument(const ElementEditor& editor, const EditHistory& history, const AidSwitches& aids, const std::optional<Study>& study)
        : editor_(editor), history_(history), aids_(aids), study_(study) {}

    // What Save Element writes: the element or mesh, the aids a file keeps
    // and the study; none before there is an element.
    std::optional<ElementRecord> record() const;
    // The element file Save Element saves to; empty until one is known.
    const std::string& path() const { return path_; }
    // Whether there is an element to save and what undo and redo step
    // through has moved on since the start or since the document was last
    // opened or saved; undoing back to it is no change. Without an element
    // there is nothing an element file could keep. A study changed in the
    // window is a change too: the file keeps it.
    bool changed() const { return (history_.presentStamp() != savedStamp_ || study_ != savedStudy_) && editor_.showsSomething(); }
    // The work as it stands is the file at `path`: just opened or saved.
    void savedAs(const std::string& path);
    // The work has no file (a lesson's set-up): Save asks for a name.
    void forget() { path_.clear(); }

    // A file named on the command line or dropped is an element file by its
    // extension, else a picture.
    static bool isElementFile(const std::string& path);
    // The name Save Element As saves to: the extension added when the name has none.
    static std::string named(const std::string& path);

private:
    const ElementEditor& editor_;
    const EditHistory& history_;
    const AidSwitches& aids_;
    const std::optional<Study>& study_;
    std::string path_;
    std::uint64_t savedStamp_ = 0;     // the history's state the document was last opened or saved at
    std::optional<Study> savedStudy_;  // and the study then
};
