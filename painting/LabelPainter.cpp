#include "PainterParts.h"
#include "ViewExport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr double Halo = 3;  // the halo's pen width, in points

QFont labelFont(const QFont& windowFont) {
    QFont font = windowFont;
    font.setBold(true);
    font.setPixelSize(12);
    return font;
}

// The ten digits in one colour, font and density, each drawn once and kept:
// outlining a number's glyphs and its halo costs far more than copying
// them, and a mesh numbers thousands of nodes. Each digit's halo and ink
// are apart, so that a number's halos all lie under all its ink, as one
// outline's would.
struct DigitGlyphs {
    std::array<QImage, 10> halo, ink;
    std::array<QPoint, 10> origin;   // where in the images the digit's baseline starts, in device pixels
    std::array<double, 10> advance;  // in points
    std::array<QRectF, 10> tight;    // the ink's box about that start, in points
};

// QFont::key builds a string each time, and a mesh's labels come by the
// hundred in one font: the last font's key is kept.
const QString& keyOf(const QFont& font) {
    static QFont last;
    static QString key = last.key();
    if (!(font == last)) {
        last = font;
        key = font.key();
    }
    return key;
}

const DigitGlyphs& digitGlyphs(const QColor& color, const QFont& windowFont, double ratio) {
    using Key = std::tuple<QRgb, double, QString>;
    static std::map<Key, DigitGlyphs> made;
    const Key key{color.rgba(), ratio, keyOf(windowFont)};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    const QFont font = labelFont(windowFont);
    const QFontMetricsF metrics(font);
    DigitGlyphs glyphs;
    for (int d = 0; d < 10; ++d) {
        const QString digit = QString::number(d);
        QPainterPath path;
        path.addText(QPointF(0, 0), font, digit);
        glyphs.advance[std::size_t(d)] = metrics.horizontalAdvance(digit);
        glyphs.tight[std::size_t(d)] = path.boundingRect();
        const QRectF box = path.boundingRect().adjusted(-Halo, -Halo, Halo, Halo);
        const QPoint from(int(std::floor(box.left() * ratio)), int(std::floor(box.top() * ratio)));
        const QPoint to(int(std::ceil(box.right() * ratio)), int(std::ceil(box.bottom() * ratio)));
        glyphs.origin[std::size_t(d)] = -from;
        for (const bool halo : {true, false}) {
            QImage image(to.x() - from.x(), to.y() - from.y(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            image.setDevicePixelRatio(ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(-from.x() / ratio, -from.y() / ratio);
            if (halo)
                painter.strokePath(path, QPen(Qt::white, Halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            else
                painter.fillPath(path, color);
            painter.end();
            image.setDevicePixelRatio(1);
            (halo ? glyphs.halo : glyphs.ink)[std::size_t(d)] = std::move(image);
        }
    }
    return made.emplace(key, std::move(glyphs)).first->second;
}

// Where each digit of `number` starts on the baseline, and the box of its
// ink, with the baseline's start at 0.
struct NumberLayout {
    std::vector<std::size_t> digits;
    std::vector<double> starts;
    QRectF tight;
};

// Labels number nodes and elements from 1: digits only.
NumberLayout layoutOf(const DigitGlyphs& glyphs, int number) {
    NumberLayout layout;
    double x = 0;
    for (const QChar c : QString::number(number)) {
        if (!c.isDigit()) continue;
        const std::size_t d = std::size_t(c.digitValue());
        layout.digits.push_back(d);
        layout.starts.push_back(x);
        const QRectF placed = glyphs.tight[d].translated(x, 0);
        layout.tight = layout.tight.isNull() ? placed : layout.tight.united(placed);
        x += glyphs.advance[d];
    }
    return layout;
}

}  // namespace

// A number centred on a point. On a vector device (an export) it is text,
// on a white patch so that it reads on any color.
void drawLabel(QPainter& painter, double ratio, QPointF centre, int number, const QColor& color) {
    if (paintsVectors(painter)) {
        const QFont font = labelFont(painter.font());
        painter.save();
        painter.setFont(font);
        const QString text = QString::number(number);
        const QRectF box = QFontMetricsF(font).boundingRect(text);
        const QRectF patch(centre - QPointF(box.width() / 2 + 2, box.height() / 2), QSizeF(box.width() + 4, box.height()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRoundedRect(patch, 3, 3);
        painter.setPen(color);
        painter.drawText(patch, Qt::AlignCenter, text);
        painter.restore();
        return;
    }
    const DigitGlyphs& glyphs = digitGlyphs(color, painter.font(), ratio);
    const NumberLayout layout = layoutOf(glyphs, number);
    const QPointF start = centre - layout.tight.center();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    for (const bool halo : {true, false})
        for (std::size_t k = 0; k < layout.starts.size(); ++k) {
            const std::size_t d = layout.digits[k];
            const QPoint at(int(std::lround((start.x() + layout.starts[k]) * ratio)), int(std::lround(start.y() * ratio)));
            painter.drawImage(at - glyphs.origin[d], halo ? glyphs.halo[d] : glyphs.ink[d]);
        }
    painter.restore();
}

QRectF labelBox(const QPainter& painter, double ratio, QPointF centre, int number) {
    const QRectF tight = layoutOf(digitGlyphs(Ink, painter.font(), ratio), number).tight;
    return QRectF(centre - QPointF(tight.width() / 2, tight.height() / 2), tight.size()).adjusted(-2, -2, 2, 2);
}

bool LabelPlaces::take(const QRectF& box) {
    const int firstColumn = int(std::floor(box.left() / Cell)), lastColumn = int(std::floor(box.right() / Cell));
    const int firstRow = int(std::floor(box.top() / Cell)), lastRow = int(std::floor(box.bottom() / Cell));
    for (int row = firstRow - 1; row <= lastRow + 1; ++row)
        for (int column = firstColumn - 1; column <= lastColumn + 1; ++column) {
            const auto found = taken_.find({column, row});
            if (found == taken_.end()) continue;
            for (const QRectF& other : found->second)
                if (other.intersects(box)) return false;
        }
    taken_[{firstColumn, firstRow}].push_back(box);
    return true;
}
