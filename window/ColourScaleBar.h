#pragma once

// A colour scale beside a view (ColourScale): the aid's colours as a bar,
// its numbers under it, and the pinned point's mark. Hidden while the aid
// it explains draws nothing.

#include "ColourScales.h"

#include <QWidget>

#include <optional>

class ColourScaleBar : public QWidget {
public:
    ColourScaleBar(const QString& accessibleName, const QString& toolTip, QWidget* parent);

    // What to show, or nothing to hide the bar. Repaints only on a change.
    void setScale(const std::optional<ColourScale>& scale);
    const std::optional<ColourScale>& scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString toolTip_;
    std::optional<ColourScale> scale_;
    QString description_;  // what the scale now says, as its screen reader text
};
