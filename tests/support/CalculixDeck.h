#pragma once

// A problem as CalculiX's input deck, and the displacements ccx finds for
// it: the tests and the solve benchmark hold our solver against it.

#include "MeshSolve.h"

#include <string>
#include <vector>

// The deck: nodes, elements of `type` (CPS4, CPS8, CPE8R, ...), the
// material and thickness, the supports and the nodal forces summed.
std::string calculixDeck(const Problem& problem, const std::string& type);
// ccx run on the deck written to `job`.inp (`job` a path without its
// extension), quietly, on one thread; true when it succeeded.
bool runCalculix(const Problem& problem, const std::string& type, const std::string& job);
// The u and v of every node from `job`.dat, NaN for a node it does not give.
std::vector<double> calculixDisplacements(const std::string& job, std::size_t nodes);
// Both: the deck written and run, the displacements read.
std::vector<double> calculixDisplacements(const Problem& problem, const std::string& type, const std::string& job);
