#include "ColourScalePainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

LaidOutTexts::LaidOutTexts(std::size_t capacity) : kept_(capacity) {}

// A text laid out once for its font and kept: the scales' numbers recur
// from one scale and one node to the next.
const QStaticText& LaidOutTexts::of(const QString& text, const QFont& font) {
    return kept_.get({text, font.key()}, [&] {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        return laid;
    });
}

namespace {

// A premultiplied colour as it shows over white: the bar stands on the
// window's face, the field on a picture, and white is the paper both are read against.
QColor overWhite(std::uint32_t pixel) {
    const int alpha = int(pixel >> 24);
    auto channel = [&](int shift) { return std::min(255, int((pixel >> shift) & 0xFF) + (255 - alpha)); };
    return QColor(channel(16), channel(8), channel(0));
}

const QColor Ink(25, 25, 25);
// The least room between two numbers under the bar, in points.
constexpr double NumberGap = 4;

// `laid` in `box`, centred across it, or from its left; centred down it.
void drawIn(QPainter& painter, const QRectF& box, const QStaticText& laid, bool centred) {
    const QSizeF size = laid.size();
    const double x = centred ? box.center().x() - size.width() / 2 : box.left();
    painter.drawStaticText(QPointF(x, box.center().y() - size.height() / 2), laid);
}

}  // namespace

void paintColourScale(QPainter& painter, const ColourScale& scale, QSize size, double ratio, LaidOutTexts& texts) {
    const int width = size.width(), height = size.height();
    auto drawIn = [&](const QRectF& box, const QString& text, bool centred) { ::drawIn(painter, box, texts.of(text, painter.font()), centred); };
    // The numbers at the window's own size, the bar taking the height above them.
    QFont numbers = painter.font();
    numbers.setPixelSize(std::max(9, painter.font().pixelSize()));
    const QFontMetrics numberMetrics(numbers), captionMetrics(painter.font());
    const int BarTop = 2, BarHeight = std::max(5, height - BarTop - numberMetrics.height() - 4);

    // The caption, then the patch for values below the bar, then the bar,
    // with room at its ends for the first and last numbers.
    int x = 0;
    painter.setPen(Ink);
    drawIn(QRectF(0, 0, width, height), QString::fromStdString(scale.caption), false);
    x += captionMetrics.horizontalAdvance(QString::fromStdString(scale.caption)) + 6;
    painter.setFont(numbers);
    if (scale.below) {
        // The warning's black and yellow.
        const QString text = QString::fromUtf8("\u2264 0");
        const int patch = numberMetrics.horizontalAdvance(text);
        for (int k = 0; k < patch; k += 3) painter.fillRect(QRect(x + k, BarTop, 3, BarHeight), (k / 3) % 2 ? QColor(255, 214, 0) : Qt::black);
        drawIn(QRectF(x, BarTop + BarHeight, patch, height - BarTop - BarHeight), text, true);
        x += patch + 6;
    }
    const QString unit = QString::fromStdString(scale.unit);
    const int unitWidth = unit.isEmpty() ? 0 : numberMetrics.horizontalAdvance(unit) + 4;
    const int firstHalf = numberMetrics.horizontalAdvance(QString::fromStdString(scaleNumber(scale.ticks.front()))) / 2 + 1;
    const int lastHalf = numberMetrics.horizontalAdvance(QString::fromStdString(scaleNumber(scale.ticks.back()))) / 2 + 1;
    const int left = x + firstHalf, right = width - unitWidth - lastHalf;
    if (right <= left) return;
    auto at = [&](double value) { return left + (value - scale.from) / (scale.to - scale.from) * (right - left); };
    // The bar as one row of device pixels, stretched to its height.
    QImage bar(std::max(1, int(std::lround((right - left) * ratio))), 1, QImage::Format_RGB32);
    for (int column = 0; column < bar.width(); ++column) {
        const double value = scale.from + (column + 0.5) / bar.width() * (scale.to - scale.from);
        bar.setPixelColor(column, 0, overWhite(scale.color(value)));
    }
    painter.drawImage(QRectF(left, BarTop, right - left, BarHeight), bar);
    painter.setPen(Ink);
    painter.drawRect(QRectF(left - 0.5, BarTop - 0.5, right - left + 1, BarHeight + 1));
    // Every tick marked; the numbers only where they stand clear of each other.
    std::vector<double> centres, widths;
    std::vector<QString> numbersText;
    for (double tick : scale.ticks) {
        numbersText.push_back(QString::fromStdString(scaleNumber(tick)));
        centres.push_back(at(tick));
        widths.push_back(numberMetrics.horizontalAdvance(numbersText.back()) + 2);
    }
    const std::vector<bool> numbered = numberedTicks(centres, widths, NumberGap);
    for (std::size_t k = 0; k < centres.size(); ++k) {
        painter.drawLine(QPointF(centres[k], BarTop), QPointF(centres[k], BarTop + BarHeight));
        if (numbered[k])
            drawIn(QRectF(centres[k] - widths[k] / 2, BarTop + BarHeight, widths[k], height - BarTop - BarHeight), numbersText[k], true);
    }
    if (!unit.isEmpty())
        drawIn(QRectF(right + lastHalf + 4, BarTop + BarHeight, unitWidth, height - BarTop - BarHeight), unit, false);
    if (scale.marker) {
        // Where the pinned point's value lies: a mark across the bar,
        // black on white so that it shows on any of its colours.
        const double mx = at(std::clamp(*scale.marker, scale.from, scale.to));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(QPointF(mx, 0), QPointF(mx, BarTop + BarHeight + 1));
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(QPointF(mx, 0), QPointF(mx, BarTop + BarHeight + 1));
    }
}
