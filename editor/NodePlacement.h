#pragma once

// The single element's node tables, as the design's commands fill them, and
// which table presses fill; for each kind, a view of its table.

#include "ElementKind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Which table mouse presses fill: none yet, the eight-node, the four-node or
// the nine-node; a kind beyond these fills its own while PlacementMode is
// PlacingOtherKinds plus its place in elementKinds().
enum : std::int32_t { PlacementIdle = 0, PlacingEightNodes = 1, PlacingFourNodes = 3, PlacingNineNodes = 9, PlacingOtherKinds = 100 };

// The single element's node tables and which of them presses fill, by the
// names the commands have always given them; each editor has its own, so
// that two in one process never share an element.
struct NodeTables {
    NodeTables();
    Nodes4Table Nodes4{};
    Nodes8Table Nodes8{};
    Nodes9Table Nodes9{};
    // The index of each table's last stored entry; -1 hides the table. The
    // nine-node table is hidden until its placement first starts.
    std::int32_t LastNode4 = 0, LastNode8 = 0, LastNode9 = -1;
    std::int32_t PlacementMode = PlacementIdle;
    // Each kind beyond those three, by its file name: its table, (0, 0) at
    // start, and its last stored entry, hidden at start.
    struct Table {
        std::vector<TPoint> nodes;
        std::int32_t lastNode = -1;
        friend bool operator==(const Table&, const Table&) = default;
    };
    std::map<std::string, Table> OtherKinds;
    friend bool operator==(const NodeTables&, const NodeTables&) = default;
};

// Where the editor keeps an element of a kind: its node table and its
// placement state in the tables. A press stores into these, and draws
// them, in the order kindsOf gives.
struct KindState {
    const ElementKind* kind;
    std::int32_t placementMode;  // the tables' PlacementMode while presses fill the table
    std::int32_t* lastNode;
    std::span<TPoint> nodes;
};
std::vector<KindState> kindsOf(NodeTables& tables);
// For reading only: the tables of a const editor through the same view.
std::vector<KindState> kindsOf(const NodeTables& tables);
KindState stateOf(const NodeTables& tables, const ElementKind& kind);

// The element in placement, once every one of its nodes is stored: the one
// whose nodes a press may grab.
std::optional<KindState> completeElementInPlacement(const NodeTables& tables);
// The complete element in placement while the view shows it: the tables
// may hold another kind's element than the one drawn (each Transform draws
// from its own), and a selection of that one would mark a node nobody sees.
std::optional<KindState> selectableElement(const NodeTables& tables, const ElementKind* shown);
