#include "EditHistory.h"

#include <unordered_set>

EditHistory::EditHistory(ElementEditor& editor, HistoryLimits limits) : editor_(editor), limits_(limits) { restart(); }

void EditHistory::restart() {
    states_.clear();
    present_ = 0;
    states_.push_back(present());
    stamps_.assign(1, 0);
    referenceRevision_ = editor_.Image1.revision();
    elementRevision_ = editor_.Image2.revision();
}

// What the editor holds now, sharing every picture that has not changed
// since the present state, or that changed back to the same pixels.
EditHistory::State EditHistory::present() const {
    const ViewModel& reference = editor_.Image1;
    const ViewModel& element = editor_.Image2;
    const State* before = states_.empty() ? nullptr : &states_[present_];
    auto packed = [](const ViewModel& view, const Picture& was) {
        auto picture = std::make_shared<const PackedPicture>(view);
        return was && *was == *picture ? was : picture;
    };

    State now;
    now.placement = editor_.placementState();
    now.reference = before && reference.revision() == referenceRevision_ ? before->reference
                                                                          : packed(reference, before ? before->reference : nullptr);
    if (before && element.revision() == elementRevision_) {
        now.element = before->element;
        return now;
    }
    const ElementViewDrawing& drawing = editor_.elementViewDrawing();
    using What = ElementView::What;
    if (drawing.elementRevision == element.revision()) {
        switch (drawing.what) {
            case ElementViewDrawing::What::Nothing: now.element = {What::Nothing, nullptr, nullptr}; return now;
            case ElementViewDrawing::What::Nodes: now.element = {What::Nodes, nullptr, nullptr}; return now;
            case ElementViewDrawing::What::Transform:
                // The transform sampled the reference as it is now, or as
                // the present state holds it.
                if (drawing.referenceRevision == reference.revision()) {
                    now.element = {What::Transform, drawing.transformed, now.reference};
                    return now;
                }
                if (before && drawing.referenceRevision == referenceRevision_) {
                    now.element = {What::Transform, drawing.transformed, before->reference};
                    return now;
                }
                break;
        }
    }
    const Picture was = before && before->element.what == What::Pixels ? before->element.picture : nullptr;
    now.element = {What::Pixels, nullptr, packed(element, was)};
    return now;
}

bool EditHistory::commit() {
    State now = present();
    referenceRevision_ = editor_.Image1.revision();
    elementRevision_ = editor_.Image2.revision();
    if (now == states_[present_]) return false;
    states_.erase(states_.begin() + std::ptrdiff_t(present_) + 1, states_.end());
    stamps_.resize(present_ + 1);
    states_.push_back(std::move(now));
    stamps_.push_back(++lastStamp_);
    present_ = states_.size() - 1;
    trim();
    return true;
}

void EditHistory::amendPresent() {
    states_[present_] = present();
    referenceRevision_ = editor_.Image1.revision();
    elementRevision_ = editor_.Image2.revision();
}

bool EditHistory::undo() {
    commit();
    if (!canUndo()) return false;
    --present_;
    show(states_[present_], states_[present_ + 1]);
    return true;
}

bool EditHistory::redo() {
    commit();
    if (!canRedo()) return false;
    ++present_;
    show(states_[present_], states_[present_ - 1]);
    return true;
}

void EditHistory::revert() {
    // A state no view shows (its pixels of no picture), so that every
    // view is drawn again: what a failed command drew is not known.
    State unknown;
    unknown.element.what = ElementView::What::Pixels;
    show(states_[present_], unknown);
}

// Draws `state` over `from`, the state the views show now: a picture that
// is the same in both is left as it is.
void EditHistory::show(const State& state, const State& from) {
    ViewModel& reference = editor_.Image1;
    ViewModel& element = editor_.Image2;
    if (state.reference != from.reference) state.reference->showIn(reference);
    editor_.setPlacementState(state.placement);
    // The same drawing from the same tables draws the same pixels.
    if (state.element != from.element || state.placement != from.placement) {
        using What = ElementView::What;
        switch (state.element.what) {
            case What::Nothing: element.clear(); break;
            case What::Nodes: editor_.redrawNodes(); break;
            case What::Transform: {
                // No kind: the mesh's transform.
                auto transform = [&](ViewModel& from) {
                    if (state.element.transformed)
                        editor_.transform(*state.element.transformed, from);
                    else
                        editor_.transformShown(from);
                };
                if (state.element.picture == state.reference) {
                    transform(reference);
                } else {
                    ViewModel sampled(reference.Width(), reference.Height());
                    state.element.picture->showIn(sampled);
                    transform(sampled);
                }
                break;
            }
            case What::Pixels: state.element.picture->showIn(element); break;
        }
        // Drawing the element view again leaves the shown element as it was.
        editor_.setPlacementState(state.placement);
    }
    referenceRevision_ = reference.revision();
    elementRevision_ = element.revision();
}

std::size_t EditHistory::bytesFrom(std::size_t first) const {
    std::unordered_set<const PackedPicture*> counted;
    std::size_t total = (states_.size() - first) * sizeof(State);
    for (std::size_t k = first; k < states_.size(); ++k)
        for (const Picture& picture : {states_[k].reference, states_[k].element.picture})
            if (picture && counted.insert(picture.get()).second) total += picture->bytes();
    return total;
}

void EditHistory::trim() {
    std::size_t drop = 0;
    while (states_.size() - drop > 1 && (states_.size() - drop > limits_.steps + 1 || bytesFrom(drop) > limits_.bytes)) ++drop;
    if (drop == 0) return;
    states_.erase(states_.begin(), states_.begin() + std::ptrdiff_t(drop));
    stamps_.erase(stamps_.begin(), stamps_.begin() + std::ptrdiff_t(drop));
    present_ -= drop;
}
