/*
 * Holds the rules that tie an element kind to its node table, its placement mode and its last
 * stored entry. kindsOf builds the list of these ties, and the other lookups search it, so a kind
 * left out there is unknown to them all.
 */
#include "NodePlacement.h"

#include <stdexcept>

namespace {

// Kinds are told apart by address, so a copy of one of these objects would not count as it.
bool hasDesignTable(const ElementKind* kind) { return kind == &FourNodeQuad || kind == &EightNodeQuad || kind == &NineNodeQuad; }

}  // namespace

NodeTables::NodeTables() {
    // Tables get their full length now, so their spans cover every node before any is placed, and
    // the at() in kindsOf finds each kind.
    for (const ElementKind* kind : elementKinds())
        if (!hasDesignTable(kind)) OtherKinds[kind->fileName].nodes.assign(std::size_t(kind->nodeCount()), TPoint{});
}

std::vector<KindState> kindsOf(NodeTables& t) {
    std::vector<KindState> kinds{
        {&EightNodeQuad, PlacingEightNodes, &t.LastNode8, t.Nodes8},
        {&FourNodeQuad, PlacingFourNodes, &t.LastNode4, t.Nodes4},
        {&NineNodeQuad, PlacingNineNodes, &t.LastNode9, t.Nodes9},
    };
    // Any other kind has a table of its own.
    for (std::size_t k = 0; k < elementKinds().size(); ++k) {
        const ElementKind* kind = elementKinds()[k];
        if (hasDesignTable(kind)) continue;
        NodeTables::Table& table = t.OtherKinds.at(kind->fileName);
        // k counts the three design kinds as well: a kind at place 5 of elementKinds() has mode
        // 105.
        kinds.push_back({kind, PlacingOtherKinds + std::int32_t(k), &table.lastNode, table.nodes});
    }
    return kinds;
}

// The views' spans and pointers are only read through, here and by a const editor.
std::vector<KindState> kindsOf(const NodeTables& t) { return kindsOf(const_cast<NodeTables&>(t)); }

KindState stateOf(const NodeTables& tables, const ElementKind& kind) {
    for (const KindState& s : kindsOf(tables))
        if (s.kind == &kind) return s;
    throw std::logic_error("no node table for the kind");
}

std::optional<KindState> completeElementInPlacement(const NodeTables& tables) {
    // The last entry is an index, so a four-node element is complete at 3. PlacementIdle matches
    // no kind's mode and gives nothing.
    for (const KindState& s : kindsOf(tables))
        if (tables.PlacementMode == s.placementMode && *s.lastNode == s.kind->nodeCount() - 1) return s;
    return std::nullopt;
}

std::optional<KindState> selectableElement(const NodeTables& tables, const ElementKind* shown) {
    const std::optional<KindState> element = completeElementInPlacement(tables);
    return element && element->kind == shown ? element : std::nullopt;
}
