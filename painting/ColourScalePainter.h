#pragma once

// A colour scale (ColourScale) as the strip under a view draws it: the
// caption, the patch for values below the bar, the bar, its ticks and
// numbers, the unit, and the pinned point's mark.

#include "ColourScales.h"
#include "RecentlyUsed.h"

#include <QFont>
#include <QSize>
#include <QStaticText>
#include <QString>

#include <cstddef>
#include <utility>

class QPainter;

// Texts laid out once for their font and kept, at most `capacity` of them.
class LaidOutTexts {
public:
    explicit LaidOutTexts(std::size_t capacity);
    const QStaticText& of(const QString& text, const QFont& font);
    std::size_t size() const { return kept_.size(); }

private:
    RecentlyUsed<std::pair<QString, QString>, QStaticText> kept_;
};

// Draws `scale` in a box of `size` logical points from (0, 0), `ratio`
// device pixels each, in the painter's font.
void paintColourScale(QPainter& painter, const ColourScale& scale, QSize size, double ratio, LaidOutTexts& texts);
