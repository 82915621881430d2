#include "ColourScaleBar.h"

#include "ColourScalePainter.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

ColourScaleBar::ColourScaleBar(const QString& accessibleName, const QString& toolTip, QWidget* parent)
    : QWidget(parent), toolTip_(toolTip) {
    setAccessibleName(accessibleName);
    setToolTip(toolTip);
    hide();
}

void ColourScaleBar::setScale(const std::optional<ColourScale>& scale) {
    const QString description = scale ? QString::fromStdString(scaleDescription(*scale)) : QString();
    if (description == description_ && scale.has_value() == scale_.has_value()) return;
    scale_ = scale;
    description_ = description;
    setAccessibleDescription(description);
    setToolTip(description.isEmpty() ? toolTip_ : toolTip_ + "\n" + description);
    setVisible(scale.has_value());
    update();
}

void ColourScaleBar::paintEvent(QPaintEvent*) {
    if (!scale_) return;
    // Drawn once for each thing it says, size and density, and kept: laying
    // out its numbers costs a good part of a frame, and the plot's scales
    // change back and forth as nodes are chosen.
    const double ratio = devicePixelRatioF();
    const QString key = QString("%1|%2x%3|%4").arg(description_).arg(width()).arg(height()).arg(ratio);
    const QPixmap& drawn = drawn_.get(key, [&] {
        QPixmap pixmap(QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setFont(font());
        paintColourScale(painter, *scale_, size(), ratio, texts_);
        painter.end();
        return pixmap;
    });
    QPainter(this).drawPixmap(0, 0, drawn);
}
