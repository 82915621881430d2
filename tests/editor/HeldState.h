/*
 * Copies an editor's pictures, node tables, placement counters and shown element into plain
 * values, so that a test can hold one state and compare a later one with it. heldBy reads each
 * view through shownBy and copies the rest. The defaulted == then compares member by member, and
 * differences runs only when a comparison made by EXPECT_HOLDS has failed. A snapshot shares no
 * pixels or tables with the editor, so it stays as it was while the editor goes on. noise supplies
 * repeatable pictures to load.
 */
#pragma once

// What undo must give back, read off the views and the design's tables
// directly: the editor's tests compare two of these.

#include "ElementEditor.h"
#include "NodePlacement.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// A view's picture as a viewer sees it.
struct Shown {
    bool bitmap = false, otherPicture = false;
    int width = 0, height = 0;
    PixelVector pixels;
    std::vector<std::uint8_t> alpha;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// A bitmap is asked for first, then another picture. With neither, the default Shown comes back,
// so two empty views compare equal.
inline Shown shownBy(const ViewModel& view) {
    Shown s;
    if (const TBitmap* b = view.bitmap()) {
        // A bitmap's alpha stays empty; only another picture brings its own.
        s = {true, false, b->width(), b->height(), b->pixels().pixels(), {}};
    } else if (const DecodedImage* p = view.otherPicture()) {
        s = {false, true, p->width, p->height, p->pixels, p->alpha};
    }
    return s;
}

// Everything undo must give back.
struct Held {
    Shown reference, element;
    Nodes4Table nodes4;
    Nodes8Table nodes8;
    Nodes9Table nodes9;
    int lastNode4, lastNode8, lastNode9, placementMode;
    // Kinds are compared by address, not by content. Null together with 0 placed means that no
    // element is shown.
    const ElementKind* shownKind = nullptr;
    int shownPlaced = 0;
    friend bool operator==(const Held&, const Held&) = default;
};
inline Held heldBy(const ElementEditor& editor) {
    // The values fill Held in the order of its members. The last four are plain ints, so two of
    // them swapped here would still compile.
    Held h{shownBy(editor.Image1), shownBy(editor.Image2), editor.nodeTables().Nodes4, editor.nodeTables().Nodes8, editor.nodeTables().Nodes9, editor.nodeTables().LastNode4, editor.nodeTables().LastNode8, editor.nodeTables().LastNode9, editor.nodeTables().PlacementMode};
    if (const auto shown = editor.shownElement()) {
        h.shownKind = &shown->element.kind();
        h.shownPlaced = shown->placed;
    }
    return h;
}

// Which parts of two holdings differ, for a failing test's message.
inline std::string differences(const Held& want, const Held& got) {
    std::string d;
    auto view = [&](const char* name, const Shown& a, const Shown& b) {
        if (a == b) return;
        d += std::string(name) + " view: ";
        // Unequal sizes must return here, because the loop below indexes both pixel lists by the
        // length of the first.
        if (a.bitmap != b.bitmap || a.otherPicture != b.otherPicture || a.width != b.width || a.height != b.height) {
            d += "another picture (" + std::to_string(a.width) + " x " + std::to_string(a.height) + " wanted, " +
                 std::to_string(b.width) + " x " + std::to_string(b.height) + " shown); ";
            return;
        }
        std::size_t wrong = 0;
        for (std::size_t k = 0; k < a.pixels.size(); ++k) wrong += a.pixels[k] != b.pixels[k];
        d += std::to_string(wrong) + " pixels differ" + (a.alpha != b.alpha ? ", and the alpha; " : "; ");
    };
    view("reference", want.reference, got.reference);
    view("element", want.element, got.element);
    if (want.nodes4 != got.nodes4 || want.nodes8 != got.nodes8 || want.nodes9 != got.nodes9) d += "node tables; ";
    if (want.lastNode4 != got.lastNode4 || want.lastNode8 != got.lastNode8 || want.lastNode9 != got.lastNode9 ||
        want.placementMode != got.placementMode)
        d += "placement state; ";
    if (want.shownKind != got.shownKind || want.shownPlaced != got.shownPlaced) d += "shown element; ";
    return d;
}

// The source is read once, into got_, while want is evaluated again for the message when the check
// fails. The do-while makes the macro one statement, so it can stand under an if without braces.
#define EXPECT_HOLDS(want, source, what)                                 \
    do {                                                                 \
        const Held got_ = heldBy(source);                                \
        EXPECT_TRUE((want) == got_) << (what) << ": " << differences((want), got_); \
    } while (false)

// A picture of random colours, and random transparency if asked.
inline DecodedImage noise(int width, int height, unsigned seed, bool withAlpha = false) {
    std::mt19937 random(seed);
    DecodedImage p;
    p.width = width;
    p.height = height;
    p.pixels.resize(std::size_t(width) * std::size_t(height));
    // The generator's sequence is fixed by the standard, so one seed gives the same picture
    // everywhere. Colours are drawn before the alpha, so asking for transparency leaves them
    // unchanged.
    for (TColor& c : p.pixels) c = random() & 0xFFFFFF;
    if (withAlpha) {
        p.alpha.resize(p.pixels.size());
        for (std::uint8_t& a : p.alpha) a = std::uint8_t(random());
    }
    return p;
}
