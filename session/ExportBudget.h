#pragma once

// What an export may take, so that none runs out of memory or keeps the
// program busy for minutes: its picture at most MostExportPixels device
// pixels (each kept about four times over while it is drawn and written,
// the memory a picture may take), and its mesh's ξ, η lines at most
// MostLinesWork pixels of drawing.

#include <optional>
#include <string>

class Session;

inline constexpr double MostExportPixels = 64.0 * 1024 * 1024;

// Why a view cannot be exported `scale` times its size, in the user's
// words with the size it would take; nothing when it can.
std::optional<std::string> exportRefusal(const Session& session, bool elementView, int scale);
