#pragma once

// Fitting a picture to the reference square: Open Picture, a paste and a
// dropped picture all make the reference view's bitmap this way, whatever
// the picture's size, so that the transforms sample the picture and not a
// corner of it.

#include "DecodedImage.h"
#include "PixelBuffer.h"

#include <cstdint>
#include <vector>

// The reference square's side in device pixels, at any density.
constexpr int FittedSide = 200;

// Where the fitted picture lies in the view: its longer side spans the
// square, its aspect ratio kept, centred on the square's centre.
struct FitBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const FitBox&) const = default;
};
FitBox fitBox(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);

// The view's bitmap made from a picture's rows: white, with the picture
// composited over white and scaled into its FitBox. Shrinking averages the
// source pixels under each target pixel by how much of it they cover (so a
// photo does not alias); enlarging repeats them the same way. A picture
// whose longer side is already FittedSide is copied pixel for pixel.
class SquareFitter {
public:
    SquareFitter(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);

    // The picture's next row, from the top: pictureWidth pixels of 8-bit
    // red, green, blue and (straight) alpha.
    void addRow(const std::uint8_t* rgba);
    // Once every row is in.
    PixelBuffer finish();

    const FitBox& box() const { return box_; }

private:
    // The target pixels that one source pixel covers, along one axis, and how much of each.
    struct Share {
        int target;
        double amount;  // of the target pixel's side
    };
    // Every source pixel's shares, one after another: those of pixel s
    // from first[s] to first[s + 1].
    struct Shares {
        std::vector<Share> all;
        std::vector<std::size_t> first;
    };
    static Shares sharesAlong(int sourceLength, int targetLength);
    void emitRow(int row);

    int pictureWidth_, pictureHeight_;
    FitBox box_;
    Shares columnShares_, rowShares_;
    std::vector<double> scaledRow_;  // the current source row scaled across, 3 a target pixel
    std::vector<double> sums_;       // the target rows in the making, 3 a pixel
    int nextSourceRow_ = 0;
    PixelBuffer view_;
};

// A decoded picture fitted, its alpha (if any) over white.
PixelBuffer fitToSquare(const DecodedImage& picture, int viewWidth, int viewHeight);
