#include "ViewExport.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

struct FormatName {
    ExportFormat format;
    const char* extension;
    const char* filter;
};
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

ExportFormat exportFormatOf(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatName& f : Formats)
        if (suffix == f.extension) return f.format;
    for (const FormatName& f : Formats)
        if (filter == f.filter) return f.format;
    return ExportFormat::Png;
}

QString withExportExtension(const QString& path, ExportFormat format) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    for (const FormatName& f : Formats)
        if (f.format == format) return path + "." + f.extension;
    return path;
}

void exportView(const QString& path, ExportFormat format, const QImage& shown, double ratio,
                const std::function<void(QPainter& painter, double ratio)>& paint) {
    QSaveFile file(path);
    auto fail = [&](const QString& why) { throw std::runtime_error(("Cannot export \"" + path + "\": " + why).toStdString()); };
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    const QSize size = shown.size();
    // On a vector page: the view in its logical points.
    auto paintOnto = [&](QPaintDevice& page) {
        QPainter painter;
        if (!painter.begin(&page)) return false;
        painter.scale(ratio, ratio);
        paint(painter, ratio);
        return painter.end();
    };
    bool drawn = true;
    switch (format) {
        case ExportFormat::Png: drawn = shown.save(&file, "PNG"); break;
        case ExportFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(96);
            svg.setTitle(QFileInfo(path).completeBaseName());
            drawn = paintOnto(svg);
            break;
        }
        case ExportFormat::Pdf: {
            // One point a device pixel: the page is the view's size.
            QPdfWriter pdf(&file);
            pdf.setResolution(72);
            pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(QFileInfo(path).completeBaseName());
            drawn = paintOnto(pdf);
            break;
        }
    }
    if (!drawn || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        fail(file.errorString().isEmpty() ? "the picture could not be written" : file.errorString());
    }
    if (!file.commit()) fail(file.errorString());
}

bool paintsVectors(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
}
