#pragma once

// A colour scale beside a view (ColourScale): the aid's colours as a bar,
// its numbers under it, and the pinned point's mark. Hidden while the aid
// it explains draws nothing.

#include "ColourScales.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class ColourScaleBar : public QWidget {
public:
    ColourScaleBar(const QString& accessibleName, const QString& toolTip, QWidget* parent);

    // What to show, or nothing to hide the bar. Repaints only on a change.
    void setScale(const std::optional<ColourScale>& scale);
    const std::optional<ColourScale>& scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawScale(QPainter& painter, const ColourScale& scale) const;

    QString toolTip_;
    std::optional<ColourScale> scale_;
    QString description_;  // what the scale now says, as its screen reader text
    std::vector<std::pair<QString, QPixmap>> drawn_;  // the last few drawings, by what they show
};
