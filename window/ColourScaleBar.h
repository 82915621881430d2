#pragma once

// A colour scale beside a view (ColourScale): the aid's colours as a bar,
// its numbers under it, and the pinned point's mark. Hidden while the aid
// it explains draws nothing.

#include "ColourScales.h"
#include "ColourScalePainter.h"
#include "RecentlyUsed.h"

#include <QFont>
#include <QPixmap>
#include <QStaticText>
#include <QWidget>

#include <optional>
#include <utility>

class ColourScaleBar : public QWidget {
public:
    ColourScaleBar(const QString& accessibleName, const QString& toolTip, QWidget* parent);

    // What to show, or nothing to hide the bar. Repaints only on a change.
    void setScale(const std::optional<ColourScale>& scale);
    const std::optional<ColourScale>& scale() const { return scale_; }

    // How many laid-out texts and drawings the bar keeps: never more than
    // their capacity, however many scales it has shown.
    std::size_t textsKept() const { return texts_.size(); }
    std::size_t drawingsKept() const { return drawn_.size(); }
    static constexpr std::size_t TextsKept = 64, DrawingsKept = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:

    QString toolTip_;
    std::optional<ColourScale> scale_;
    QString description_;  // what the scale now says, as its screen reader text
    // The last few drawings, by what they show, and their texts.
    RecentlyUsed<QString, QPixmap> drawn_{DrawingsKept};
    LaidOutTexts texts_{TextsKept};
};
