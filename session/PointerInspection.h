#pragma once

// What the pointer and the inspector look at: the pointer's place and the
// natural points under it, worked out once for each place and element
// whoever asks; the pin; the element inspected (the shown one, or on a mesh
// the one last under the pointer); and what the inspector's pages show of
// it: its quality, its stiffness by the inspector's rule and material, the
// modes of that stiffness and the Integration page.

#include "ElementEditor.h"
#include "ElementIntegration.h"
#include "ElementQuality.h"
#include "InspectorPages.h"
#include "PointInspection.h"
#include "StatusLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the inspector's settings add to the views.
struct InspectorSettings {
    bool open = false;  // while it is not, nothing pinned is drawn
    int rule = 2;       // the Gauss rule's points a side
    Elasticity material;
    int mode = 0;      // the eigenvector drawn displaced (from 1), or none
    int preimage = 0;  // which of several preimages its tables show
};

// The points the inspector shows, and what to call them. The key moves on
// whenever they may have changed.
struct InspectedPoints {
    std::vector<PointInspection> points;
    std::string where;
    std::pair<std::uint64_t, std::uint64_t> key;
};

class PointerInspection {
public:
    // `revision` is the session's: what is worked out is kept for one
    // revision, and moves it on when another mesh element comes under the pointer.
    PointerInspection(const ElementEditor& editor, const InspectorSettings& settings, std::uint64_t& revision)
        : editor_(editor), settings_(settings), revision_(revision) {}

    void pointerAt(PointerPlace place);
    PointerPlace pointer() const { return pointer_; }
    // naturalPointsUnder the pointer, kept for its place and the revision.
    const std::vector<NaturalPoint>& pointsUnderPointer() const;

    // P pins the points under the pointer for the inspector, or unpins
    // them; false when nothing changed. Pinned by (xi, eta), they stay on
    // the element while its nodes move.
    bool togglePin();
    bool unpin();
    const std::optional<std::vector<NaturalPoint>>& pinned() const { return pinned_; }
    // Goes up with every pin and unpin.
    std::uint64_t pins() const { return pins_; }
    // The pinned points, or those under the pointer, as the inspector shows them.
    InspectedPoints inspectedPoints() const;
    // The one of them whose values its tables show and the scales mark,
    // while a point is pinned and the inspector is open.
    std::optional<PointInspection> pinnedPointShown() const;

    // The element the inspector and the pointer's aids follow: the shown
    // one, or on a mesh the one last under the pointer (the first at start)
    // and its number; a pin keeps it. A new mesh starts again at its first.
    std::optional<PlacedElement> inspectedElement() const;
    int inspectedMeshElement() const;
    void inspectFirstMeshElement() { meshElement_ = 0; }

    // The complete inspected element's quality, and its stiffness by the
    // inspector's rule and material: worked out when first asked for after
    // the element or the settings changed.
    const std::optional<ElementQuality>& quality() const;
    // On a mesh, the table of every element's measures, likewise kept; none without a mesh.
    const std::optional<PageTable>& meshQuality() const;
    const std::optional<Stiffness>& stiffness() const;
    // The inspector's chosen mode of that stiffness, to draw displaced;
    // none past the modes the element has. Mode k of it, likewise.
    std::optional<std::vector<double>> shownMode() const;
    std::optional<std::vector<double>> mode(int k) const;
    // The Integration page for the complete element, and its text for Copy.
    std::optional<IntegrationPage> integrationPage() const;
    std::string integrationText() const;
    std::string integrationLatex(int digits) const;

private:
    const ElementEditor& editor_;
    const InspectorSettings& settings_;
    std::uint64_t& revision_;
    std::uint64_t pointerMoves_ = 0;  // with the pins
    std::uint64_t pins_ = 0;
    PointerPlace pointer_;
    int meshElement_ = 0;
    std::optional<std::vector<NaturalPoint>> pinned_;
    // The points under the pointer, for the place and revision they were found at.
    struct PointerPoints {
        PointerPlace place;
        std::uint64_t revision = 0;
        std::vector<NaturalPoint> points;
    };
    mutable std::optional<PointerPoints> pointerPoints_;
    // A value worked out from the element, and the revision and settings it was worked out for.
    template <typename Value>
    struct Kept {
        std::optional<std::uint64_t> revision;
        int rule = 0;
        Elasticity material;
        std::optional<Value> value;
    };
    mutable Kept<ElementQuality> quality_;
    mutable Kept<PageTable> meshQuality_;
    mutable Kept<Stiffness> stiffness_;
};
