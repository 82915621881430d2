#pragma once

#include "Canvas.h"
#include "PixelBuffer.h"

// A bitmap and the canvas that draws on it. It stays where it was made, so
// that the canvas can keep pointing at its pixels.
class TBitmap {
public:
    TBitmap(int width, int height, TColor fill = clWhite) : pixels_(width, height, fill), Canvas(pixels_) {}
    explicit TBitmap(PixelBuffer pixels) : pixels_(std::move(pixels)), Canvas(pixels_) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const PixelBuffer& pixels() const { return pixels_; }
    PixelBuffer& pixels() { return pixels_; }

private:
    PixelBuffer pixels_;

public:
    TCanvas Canvas;
};
