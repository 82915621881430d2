/*
 * Draws a view, with a panel of colour scales and legends to its right, and writes it as PNG, SVG
 * or PDF. All three formats go through paintExported in logical points; what differs is the device
 * and the scaling set up before it. exportView collects the output in a memory buffer and hands
 * the bytes to writeWholeFile only once drawing has succeeded. The panel's layout is worked out by
 * legendsBox, paintPanel and exportedSize from the same constants, so they have to change
 * together.
 */
#include "ViewExport.h"

#include "ColourScalePainter.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

struct FormatName {
    ExportFormat format;
    const char* extension;
    const char* filter;
};
// The order is the one exportFilters returns. Extensions are in lower case because exportFormatOf
// compares them with a lowered suffix.
const FormatName Formats[] = {
    {ExportFormat::Png, "png", "PNG picture (*.png)"},
    {ExportFormat::Svg, "svg", "SVG drawing (*.svg)"},
    {ExportFormat::Pdf, "pdf", "PDF document (*.pdf)"},
};

}  // namespace

QStringList exportFilters() {
    QStringList filters;
    for (const FormatName& f : Formats) filters << f.filter;
    return filters;
}

// A known extension wins over the filter: "a.SVG" gives Svg even under the PNG filter. The filter
// decides when the extension is absent or unknown, and PNG is left when neither matches.
ExportFormat exportFormatOf(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatName& f : Formats)
        if (suffix == f.extension) return f.format;
    for (const FormatName& f : Formats)
        if (filter == f.filter) return f.format;
    return ExportFormat::Png;
}

QString withExportExtension(const QString& path, ExportFormat format) {
    // Any suffix counts, known or not: "mesh.v2" stays as it is.
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    for (const FormatName& f : Formats)
        if (f.format == format) return path + "." + f.extension;
    return path;
}

namespace {

// The panel beside the view: the scales one under another, then the legends.
constexpr int PanelGap = 12, PanelWidth = 240, ScaleHeight = 38, LegendGap = 6;

bool hasPanel(const ExportedView& view) { return !view.scales.empty() || !view.legends.isEmpty(); }

QRect legendsBox(const ExportedView& view) {
    // Each scale takes 38 + 6 = 44 points, the step paintPanel moves by, so two scales put the
    // legends at 88.
    const int top = int(view.scales.size()) * (ScaleHeight + LegendGap);
    return QRect(view.size.width() + PanelGap, top, PanelWidth, std::max(0, view.size.height() - top));
}

void paintPanel(QPainter& painter, const ExportedView& view) {
    if (!hasPanel(view)) return;
    LaidOutTexts texts(64);
    painter.save();
    painter.setFont(view.font);
    for (std::size_t k = 0; k < view.scales.size(); ++k) {
        // Saved for each scale, so that the translations do not add up.
        painter.save();
        painter.translate(view.size.width() + PanelGap, double(k) * (ScaleHeight + LegendGap));
        paintColourScale(painter, view.scales[k], QSize(PanelWidth, ScaleHeight), view.ratio * view.scale, texts);
        painter.restore();
    }
    painter.setPen(QColor(25, 25, 25));
    painter.drawText(legendsBox(view), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, view.legends.join('\n'));
    painter.restore();
}

// The view, then the panel, on a painter in logical points.
void paintExported(QPainter& painter, const ExportedView& view) {
    view.paint(painter, view.ratio, view.scale);
    paintPanel(painter, view);
}

}  // namespace

QSize exportedSize(const ExportedView& view) {
    if (!hasPanel(view)) return view.size;
    // Tall enough for the legends, however many lines they take.
    const QFontMetrics metrics(view.font);
    // The width and flags are those of paintPanel's drawText, so that lines are wrapped by the
    // same rules. The great height leaves only the width to limit the text.
    const QRect needed = metrics.boundingRect(QRect(0, 0, PanelWidth, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                              view.legends.join('\n'));
    const int height = std::max(view.size.height(), legendsBox(view).top() + needed.height());
    return QSize(view.size.width() + PanelGap + PanelWidth, height);
}

QImage exportedImage(const ExportedView& view) {
    // Pixels per logical point: ratio 1.5 at scale 2 gives 3, so 400 × 300 points become 1200 ×
    // 900 pixels.
    const double ratio = view.ratio * view.scale;
    const QSize size = exportedSize(view);
    QImage image(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;  // no memory for it
    // A new QImage's pixels are uninitialised; the fill also gives the panel its background.
    image.fill(view.background);
    // From here the painter's units are logical points, as paintExported expects.
    image.setDevicePixelRatio(ratio);
    {
        // The block ends the painter before the image's ratio and format are changed.
        QPainter painter(&image);
        paintExported(painter, view);
    }
    image.setDevicePixelRatio(1);
    image.convertTo(QImage::Format_RGB32);
    return image;
}

void exportView(const QString& path, ExportFormat format, const ExportedView& view) {
    // Always throws, so the code after a call to it is not reached.
    auto fail = [&](const QString& why) { throw std::runtime_error(("Cannot export \"" + path + "\": " + why).toStdString()); };
    // Drawn into memory first: the file is then written whole or not at all.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    const QSizeF logical = exportedSize(view);
    // Device pixels without `scale`, which only makes pictures finer and leaves the page's size
    // alone.
    const QSize size = (logical * view.ratio).toSize();
    // On a vector page: the view in its logical points.
    auto paintOnto = [&](QPaintDevice& page) {
        QPainter painter;
        if (!painter.begin(&page)) return false;
        // PDF's pictures as lossless as SVG's: PNG, never JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // The page is measured in device pixels: at ratio 2, a view 400 points wide fills 800
        // units.
        painter.scale(view.ratio, view.ratio);
        paintExported(painter, view);
        // Ended here rather than by the destructor, so that a failure to finish the page is
        // reported.
        return painter.end();
    };
    bool drawn = true;
    switch (format) {
        case ExportFormat::Png: {
            const QImage image = exportedImage(view);
            if (image.isNull()) fail(QString("there is not enough memory for its %1 \u00D7 %2 pixels").arg(size.width() * view.scale).arg(size.height() * view.scale));
            drawn = image.save(&file, "PNG");
            break;
        }
        case ExportFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            // QSvgGenerator derives the drawing's physical size from this: 960 units are 10
            // inches.
            svg.setResolution(96);
            svg.setTitle(QFileInfo(path).completeBaseName());
            drawn = paintOnto(svg);
            break;
        }
        case ExportFormat::Pdf: {
            // One point a device pixel: the page is the view's size.
            QPdfWriter pdf(&file);
            // At 72 units an inch, one painter unit is one point, the unit the page size is given
            // in.
            pdf.setResolution(72);
            pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(QFileInfo(path).completeBaseName());
            drawn = paintOnto(pdf);
            break;
        }
    }
    if (!drawn) fail("the picture could not be written");
    file.close();
    const QByteArray& bytes = file.data();
    try {
        writeWholeFile(QFile::encodeName(path).toStdString(),
                       std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    } catch (const WriteFailure& failure) {
        // Thrown again as the std::runtime_error that callers expect, with the path in its
        // message.
        fail(QString::fromLocal8Bit(failure.what()));
    }
}

// False also for a painter that is not active, which has no engine. True for the pages exportView
// draws through paintOnto, false for exportedImage's.
bool paintsVectors(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}
