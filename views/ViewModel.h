#pragma once

#include "Bitmap.h"
#include "DecodedImage.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

// An operation the current state does not allow (a view whose picture is not
// a bitmap asked for its drawing surface).
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture control: it shows its picture unscaled from the top-left and,
// when asked for a drawing surface, gives the canvas of the bitmap it holds.
class ViewModel {
public:
    ViewModel(int width, int height) : width_(width), height_(height) {}

    // The control's size: every coordinate conversion uses these, not the
    // bitmap's, which may differ once a picture is loaded.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The control grows or shrinks (the display density changed); its
    // picture stays as it is, as a loaded picture of another size would.
    void setSize(int width, int height) {
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        moveOn();
    }

    // Moves on with every change of what the view shows: a new picture, a
    // new size, or drawing on its bitmap. Whoever shows the view redraws it
    // when this moved, and only then.
    std::uint64_t revision() const { return pictureRevision_ + (bitmap_ ? bitmap_->pixels().changes() : 0); }

    bool isEmpty() const { return !bitmap_ && !otherPicture_; }
    // Whether surface() gives a canvas: a picture that is not a bitmap has none.
    bool hasSurface() const { return !otherPicture_; }
    const TBitmap* bitmap() const { return bitmap_.get(); }
    // A picture that is not a bitmap, as it is shown (with transparency).
    const DecodedImage* otherPicture() const { return otherPicture_.get(); }

    // The canvas of the view's bitmap. An empty view first gets a white
    // bitmap of the control's size; a view holding another kind of picture
    // has no surface and throws EInvalidOperation.
    TCanvas& surface();

    void setBitmap(std::unique_ptr<TBitmap> bitmap);
    // Back to showing nothing, as at start.
    void clear();
    // Shows a picture that is not a bitmap (an icon, a metafile, a TIFF
    // picture): the view then has no drawing surface.
    void setNonBitmapPicture(DecodedImage shown);

private:
    // Past every revision so far: a new bitmap's own count starts again at 0.
    void moveOn() { pictureRevision_ = revision() + 1; }

    int width_;
    int height_;
    std::uint64_t pictureRevision_ = 0;
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<DecodedImage> otherPicture_;
};

// White with a one-pixel black frame; leaves the pen black and the brush white.
void ClearView(ViewModel& view);
