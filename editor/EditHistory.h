#pragma once

// Undo and redo for every step that changes what the commands hold: a
// command, a whole drag, a nudge, typed coordinates, a ready-made element, a
// picture opened, pasted or dropped, an element file opened.
//
// The history is a line of states with the present one marked. A state is
// the node tables and placement state, the reference view's picture, and how
// to draw the element view again; whole pictures of the element view would
// not fit (100 steps at density 2 would be 250 MB). A picture is packed once
// and shared by every state that holds it until it changes.

#include "ElementEditor.h"
#include "PackedPicture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// At most this many steps are kept, and never more than this much memory:
// the oldest steps go first. The pictures of 100 steps at density 2, packed,
// take a few megabytes; a picture that "Load Image" shows at its own size
// may take tens.
struct HistoryLimits {
    std::size_t steps = 1000;
    std::size_t bytes = std::size_t(100) << 20;
};

class EditHistory {
public:
    // The history stops at what the editor holds now.
    explicit EditHistory(ElementEditor& editor, HistoryLimits limits = {});

    // Ends a step: what the editor holds now becomes the present state,
    // after the one before, and the steps that were undone are dropped. A
    // step that changed nothing is no step. Returns whether it was one.
    bool commit();
    // Puts back the state before the present one, or after it; false when
    // there is none. Whatever changed since the last commit is committed
    // first, so that undo takes back that change.
    bool undo();
    bool redo();
    bool canUndo() const { return present_ > 0; }
    bool canRedo() const { return present_ + 1 < states_.size(); }

    // Puts back the present state, as the last commit left it: what changed
    // since is taken back, not committed (a command that ran out of memory
    // part way).
    void revert();

    // The present state becomes what the editor holds now, as no new step:
    // its views drawn again from what it holds (a solution shown again).
    void amendPresent();

    // Forgets every step: undo stops at what the editor holds now.
    void restart();

    // Which state is the present one: 0 for the one the history started
    // at, and a number of its own for each state a commit made. Undo and
    // redo bring a state's number back with it.
    std::uint64_t presentStamp() const { return stamps_[present_]; }

    // How many steps can be undone and redone, and the memory they hold.
    std::size_t steps() const { return states_.size() - 1; }
    std::size_t bytes() const { return bytesFrom(0); }

private:
    using Picture = std::shared_ptr<const PackedPicture>;
    // How the element view is drawn again: as ElementViewDrawing says, or,
    // when the view was changed some other way, from its own packed pixels.
    struct ElementView {
        enum class What { Nothing, Nodes, Transform, Pixels };
        What what = What::Nothing;
        const ElementKind* transformed = nullptr;
        Picture picture;  // the reference the transform sampled, or the view's pixels
        friend bool operator==(const ElementView&, const ElementView&) = default;
    };
    struct State {
        PlacementState placement;
        Picture reference;
        ElementView element;
        friend bool operator==(const State&, const State&) = default;
    };

    State present() const;
    void show(const State& state, const State& from);
    void trim();
    // The memory held by the states from `first` on.
    std::size_t bytesFrom(std::size_t first) const;

    ElementEditor& editor_;
    HistoryLimits limits_;
    std::vector<State> states_;
    std::vector<std::uint64_t> stamps_;  // beside each state
    std::uint64_t lastStamp_ = 0;
    std::size_t present_ = 0;
    // The views' revisions when the present state was made or shown: a view
    // that has not moved on since still shows that state's picture.
    std::uint64_t referenceRevision_ = 0;
    std::uint64_t elementRevision_ = 0;
};
