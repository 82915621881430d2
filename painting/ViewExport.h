#pragma once

// Exporting a view as the screen shows it: a PNG of its device pixels, or an
// SVG or PDF with its picture embedded and the aids drawn as vectors.

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

enum class ExportFormat { Png, Svg, Pdf };

// The filters the export dialog offers, PNG first.
QStringList exportFilters();
// The format the chosen filter names, or else the file's extension.
ExportFormat exportFormatOf(const QString& path, const QString& filter);
// The path with the format's extension added when it has none.
QString withExportExtension(const QString& path, ExportFormat format);

// Writes the file whole or not at all; throws std::runtime_error saying why.
// PNG: `shown`. SVG and PDF: a page of the view's size in device pixels on
// which `paint` draws in the view's logical points, `ratio` device pixels each.
void exportView(const QString& path, ExportFormat format, const QImage& shown, double ratio,
                const std::function<void(QPainter& painter, double ratio)>& paint);

// Whether a painter draws onto a vector device (SVG, PDF), where the aids
// draw themselves as shapes and text rather than pixels.
bool paintsVectors(const QPainter& painter);
