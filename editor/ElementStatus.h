#pragma once

// The status line's texts: what the pointer is over, what the next press
// places, and whether the element is valid. They follow the element the
// element view shows (ElementEditor::shownElement), nothing before there is one.

#include "Element.h"

#include <optional>
#include <span>
#include <string>

// The pointer over the element view's pixel (px, py) of a view of the given
// size: the pixel, its centred coordinates, and, once the element is
// complete, every (xi, eta) the element maps there with det J, in px^2 and
// as how much it stretches the reference square (detJRatio).
std::string elementViewText(const std::optional<PlacedElement>& shown, int width, int height, int px, int py);
// The same with the preimages found already.
std::string elementViewText(const std::optional<PlacedElement>& shown, int width, int height, int px, int py,
                            std::span<const NaturalPoint> preimages);

// The pointer over the reference view: the pixel, its centred coordinates,
// and (xi, eta) inside the reference square.
std::string referenceViewText(int width, int height, int px, int py);
std::string referenceViewText(int width, int height, int px, int py, std::optional<NaturalPoint> at);

// Otherwise: what the next press places, or the element's validity, on an
// element view `viewWidth` pixels wide.
std::string elementStateText(const std::optional<PlacedElement>& shown, int viewWidth);
// What an element of that shape is, said of `subject`: "… folds over itself: …".
std::string shapeText(const std::string& subject, ElementShape shape);

// While a node is dragged: its number, where it is, and the element's
// validity; and why the live transform waits, when it does.
std::string dragText(const PlacedElement& shown, int nodeIndex, bool liveTransformWaits, int viewWidth);
// Its two parts, which a mesh's node shares: the node at `at` before the
// `state`, and the text with why the live transform waits after it.
std::string draggedNodeText(int number, TPoint at, const std::string& state);
std::string waitingTransformText(const std::string& text);
