/*
 * Weighs an export before anything is drawn and words the refusal if it is too large. The
 * picture's pixel count is tested first; the drawing work of the lines is estimated only for an
 * element view that shows a mesh with those lines switched on.
 */
#include "ExportBudget.h"

#include "MeshOverlays.h"
#include "Session.h"
#include "UserText.h"

#include <cmath>

namespace {

std::string whole(double value) { return std::to_string(std::llround(value)); }

}  // namespace

std::optional<std::string> exportRefusal(const Session& session, bool elementView, int scale) {
    const ViewModel& view = elementView ? session.editor.Image2 : session.editor.Image1;
    const int width = view.Width() * scale, height = view.Height() * scale;
    // Multiplied as double, since the product of two large int sides could overflow.
    const double pixels = double(width) * height;
    constexpr double Megabyte = 1024.0 * 1024.0;
    // A picture exactly at the limit passes, for example 8192 × 8192. At four bytes a pixel the
    // message gives that limit as 256 MB.
    if (pixels > MostExportPixels)
        return fillIn(userText("Notices", "At scale %1 the view would be %2 \u00D7 %3 pixels (%4 MB), more than the %5 MB an export may take"),
                      {std::to_string(scale), std::to_string(width), std::to_string(height), whole(4 * pixels / Megabyte),
                       whole(4 * MostExportPixels / Megabyte)});
    const std::optional<Mesh>& mesh = session.editor.shownMesh();
    if (!elementView || !mesh || !session.aids.naturalLines) return std::nullopt;
    const std::vector<Element> elements = meshElementsShown(*mesh, view.Width(), scale);
    const double work = meshLinesWork(elements, width, height, 2 * session.density() * scale);
    if (work <= MostLinesWork) return std::nullopt;
    return fillIn(userText("Notices", "At scale %1 the \u03BE, \u03B7 lines of its %2 elements would take %3 megapixels of drawing, more than the %4 an export may take"),
                  {std::to_string(scale), std::to_string(elements.size()), whole(work / Megabyte),
                   whole(MostLinesWork / Megabyte)});
}
