#pragma once

// Exporting a view as the screen shows it: a PNG of its device pixels, or an
// SVG or PDF with its picture embedded and the aids drawn as vectors.

#include "ColourScales.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

enum class ExportFormat { Png, Svg, Pdf };

// The filters the export dialog offers, PNG first.
QStringList exportFilters();
// The format the chosen filter names, or else the file's extension.
ExportFormat exportFormatOf(const QString& path, const QString& filter);
// The path with the format's extension added when it has none.
QString withExportExtension(const QString& path, ExportFormat format);

// A view as an export draws it: its size in logical points, `ratio` device
// pixels each, and `scale` times finer for print; `paint` draws it as the
// screen shows it, in logical points. Beside it, to the right, the colour
// scales and legends of its aids, when it has any.
struct ExportedView {
    QSize size;
    double ratio = 1;
    int scale = 1;
    QColor background;
    QFont font;
    std::function<void(QPainter& painter, double ratio, int scale)> paint;
    std::vector<ColourScale> scales;
    QStringList legends;
};
// The view and what stands beside it, in logical points.
QSize exportedSize(const ExportedView& view);
// The view as pixels: PNG's, and Copy Element View as Shown's; a null image
// when there is no memory for them.
QImage exportedImage(const ExportedView& view);

// Writes the file whole or not at all; throws std::runtime_error saying why.
// PNG: exportedImage. SVG and PDF: a page of the view's size in device pixels
// on which the view draws itself, its pictures as lossless PNG at `scale`
// times their device pixels and its aids as vectors.
void exportView(const QString& path, ExportFormat format, const ExportedView& view);

// Whether a painter draws onto a vector device (SVG, PDF), where the aids
// draw themselves as shapes and text rather than pixels.
bool paintsVectors(const QPainter& painter);
