/*
 * Follows the pointer to an element and its natural points, and works out from that element what
 * the inspector shows. pointerAt records the place and, on a mesh, may choose another element,
 * which moves the session's shared revision on. The const getters keep their results with the
 * revision they were made for and remake them when it differs. Pins and pointer moves have a
 * counter of their own, so they change the key of inspectedPoints without discarding quality or
 * stiffness.
 */
#include "PointerInspection.h"

#include "MeshOverlays.h"
#include "UserText.h"

#include <algorithm>

namespace {

bool complete(const std::optional<PlacedElement>& shown) { return shown && shown->complete(); }

}  // namespace

void PointerInspection::pointerAt(PointerPlace place) {
    // A repeated place must not raise the counter, or the inspector's key would change with
    // nothing new to show.
    if (place == pointer_) return;
    pointer_ = place;
    ++pointerMoves_;
    // On a mesh the element under the pointer is the one inspected: what was
    // worked out for another is stale.
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    // While a point is pinned its element stays the inspected one, wherever the pointer goes.
    if (!mesh || pinned_ || place.over != PointerPlace::Over::ElementView) return;
    const TPoint c = PixelToCentred(editor_.Image2.Width(), editor_.Image2.Height(), place.px, place.py);
    const std::vector<MeshPoint> under = meshPointsAt(*mesh, editor_.Image2.Width(), c.X, c.Y);
    // Where elements overlap the first one found wins. Over empty ground the last inspected
    // element is kept.
    if (!under.empty() && under.front().element != meshElement_) {
        meshElement_ = under.front().element;
        ++revision_;
    }
    // The inspected element's points here are among those just found.
    std::vector<NaturalPoint> points;
    for (const MeshPoint& p : under)
        if (p.element == meshElement_) points.push_back(p.at);
    // Stored after the revision may have moved, so that pointsUnderPointer finds a match. Going
    // from element 0 to 3 at revision 7 stores the points of 3 under 8; stored under 7 they would
    // be searched for again.
    pointerPoints_ = PointerPoints{pointer_, revision_, std::move(points)};
}

const std::vector<NaturalPoint>& PointerInspection::pointsUnderPointer() const {
    // The place alone is not enough: an edit can move the element under a resting pointer, and the
    // revision tells.
    if (pointerPoints_ && pointerPoints_->place == pointer_ && pointerPoints_->revision == revision_) return pointerPoints_->points;
    std::vector<NaturalPoint> points;
    if (pointer_.over == PointerPlace::Over::ElementView) {
        // The inspected element's points under the pointer: the element's,
        // or on a mesh those in the element last under it.
        if (const std::optional<PlacedElement> inspected = inspectedElement(); complete(inspected)) {
            const TPoint c = PixelToCentred(editor_.Image2.Width(), editor_.Image2.Height(), pointer_.px, pointer_.py);
            points = inspected->element.preimagesOf(c.X, c.Y);
        }
    } else {
        points = naturalPointsUnder(editor_, pointer_);
    }
    // An empty result is kept too, so a pointer outside the element is not searched for again at
    // each call. The reference returned refers to this store, whose contents are replaced when the
    // place or revision changes.
    pointerPoints_ = PointerPoints{pointer_, revision_, std::move(points)};
    return pointerPoints_->points;
}

int PointerInspection::inspectedMeshElement() const {
    // An undo may have brought back a mesh of fewer elements.
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    // The remembered number itself is left alone: with 7 remembered and 4 elements this gives 3,
    // and 7 again once the larger mesh is back.
    return mesh ? std::clamp(meshElement_, 0, int(mesh->elements.size()) - 1) : 0;
}

std::optional<PlacedElement> PointerInspection::inspectedElement() const {
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    if (!mesh) return editor_.shownElement();
    const Element element = elementOnView(*mesh, inspectedMeshElement(), editor_.Image2.Width());
    // Giving the element's full node count makes a mesh element pass as complete.
    return PlacedElement{element, element.nodeCount()};
}

bool PointerInspection::togglePin() {
    if (pinned_) return unpin();
    if (!complete(inspectedElement()) || pointer_.over == PointerPlace::Over::Elsewhere) return false;
    const std::vector<NaturalPoint>& points = pointsUnderPointer();
    if (points.empty()) return false;
    // A copy, since the kept points are replaced as the pointer moves on.
    pinned_ = points;
    // The pointer has not moved, but the points shown may now come from another source, so the key
    // has to change.
    ++pointerMoves_;
    ++pins_;
    return true;
}

bool PointerInspection::unpin() {
    if (!pinned_) return false;
    pinned_.reset();
    ++pointerMoves_;
    ++pins_;
    return true;
}

InspectedPoints PointerInspection::inspectedPoints() const {
    const std::optional<PlacedElement> shown = inspectedElement();
    if (!complete(shown)) return {{}, userText("Inspector", "No complete element yet: the inspector follows the element the element view shows"), {revision_, pointerMoves_}};
    InspectedPoints inspected;
    inspected.key = {revision_, pointerMoves_};
    const std::vector<NaturalPoint>& points = pinned_ ? *pinned_ : pointsUnderPointer();
    // Evaluated on the element as it is now, so a pinned point keeps its natural coordinates while
    // its position and values follow the nodes.
    for (const NaturalPoint& q : points) inspected.points.push_back(inspectPoint(shown->element, q.xi, q.eta, editor_.Image2.Width()));
    const std::string px = std::to_string(pointer_.px), py = std::to_string(pointer_.py);
    if (pinned_) {
        inspected.where = userText("Inspector", "Pinned (P or Escape unpins)");
    } else if (pointer_.over == PointerPlace::Over::ReferenceView) {
        inspected.where = points.empty() ? userText("Inspector", "The pointer is on the reference view outside the square")
                                         : fillIn(userText("Inspector", "Under the pointer: reference view, pixel (%1, %2)"), {px, py});
    } else if (pointer_.over == PointerPlace::Over::ElementView) {
        inspected.where = points.empty() ? userText("Inspector", "The pointer is on the element view outside the element")
                                         : fillIn(userText("Inspector", "Under the pointer: element view, pixel (%1, %2)"), {px, py});
    } else {
        inspected.where = userText("Inspector", "Point at either view, or pin a point with P");
    }
    // On a mesh, which of its elements the points are of.
    if (const std::optional<Mesh>& mesh = editor_.shownMesh())
        inspected.where = fillIn(userText("Inspector", "Element %1 of %2. %3"),
                                 {std::to_string(inspectedMeshElement() + 1), std::to_string(mesh->elements.size()), inspected.where});
    return inspected;
}

std::optional<PointInspection> PointerInspection::pinnedPointShown() const {
    if (!pinned_ || !settings_.open) return std::nullopt;
    InspectedPoints inspected = inspectedPoints();
    if (inspected.points.empty()) return std::nullopt;
    // The setting may exceed what is there: choice 2 with a single preimage gives index 0.
    const std::size_t k = std::size_t(std::clamp(settings_.preimage, 0, int(inspected.points.size()) - 1));
    return std::move(inspected.points[k]);
}

const std::optional<ElementQuality>& PointerInspection::quality() const {
    // The revision starts empty and so differs from any number, which makes the first call
    // compute. An incomplete element's missing value is kept in the same way.
    if (quality_.revision != revision_) {
        const std::optional<PlacedElement> shown = inspectedElement();
        quality_ = {revision_, 0, {}, complete(shown) ? std::optional(elementQuality(shown->element)) : std::nullopt};
    }
    return quality_.value;
}

const std::optional<PageTable>& PointerInspection::meshQuality() const {
    if (meshQuality_.revision != revision_) {
        const std::optional<Mesh>& mesh = editor_.shownMesh();
        // The rule and material slots are filler here, as the table does not depend on them.
        meshQuality_ = {revision_, 0, {}, mesh ? std::optional(meshQualityTable(meshElementsShown(*mesh, editor_.Image2.Width()))) : std::nullopt};
    }
    return meshQuality_.value;
}

const std::optional<Stiffness>& PointerInspection::stiffness() const {
    // Rule and material are compared as well, because the settings can change without the revision
    // moving.
    if (stiffness_.revision != revision_ || stiffness_.rule != settings_.rule || !(stiffness_.material == settings_.material)) {
        const std::optional<PlacedElement> shown = inspectedElement();
        stiffness_ = {revision_, settings_.rule, settings_.material,
                      complete(shown) ? ::stiffness(shown->element, settings_.rule, settings_.material) : std::nullopt};
    }
    return stiffness_.value;
}

std::optional<std::vector<double>> PointerInspection::shownMode() const { return mode(settings_.mode); }

// Mode 0 means none and is answered before the stiffness is asked for, so it costs no integration.
std::optional<std::vector<double>> PointerInspection::mode(int k) const { return k ? modeOf(stiffness(), k) : std::nullopt; }

std::optional<IntegrationPage> PointerInspection::integrationPage() const {
    const std::optional<PlacedElement> shown = inspectedElement();
    if (!complete(shown)) return std::nullopt;
    // Passing the kept stiffness lets the page and the drawn modes share one result.
    return ::integrationPage(shown->element, settings_.rule, stiffness());
}

std::string PointerInspection::integrationText() const {
    const std::optional<PlacedElement> shown = inspectedElement();
    return complete(shown) ? ::integrationText(shown->element, settings_.rule, settings_.material) : std::string();
}

std::string PointerInspection::integrationLatex(int digits) const {
    const std::optional<PlacedElement> shown = inspectedElement();
    // An incomplete element gives an empty string, as in integrationText.
    return complete(shown) ? ::integrationLatex(shown->element, settings_.rule, settings_.material, digits) : std::string();
}

