#pragma once

// The status line's texts for a mesh: its validity, with the worst element
// named, and the first place where its elements do not fit. Node and
// element numbers are the ones the user reads, from 1.

#include "MeshFit.h"

#include <string>

std::string meshStateText(const Mesh& mesh, int viewWidth);
