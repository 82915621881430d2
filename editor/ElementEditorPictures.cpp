// The editor's pictures from outside: Load Image, Open Picture and a dropped
// file through the picture reader, what the clipboard offers, and an
// element file's picture, kept in a record and shown again from one.

#include "ElementEditor.h"

#include "OpenPicture.h"
#include "PictureError.h"
#include "PictureFile.h"
#include "PictureLoader.h"
#include "SquareFit.h"
#include "UserText.h"

#include <algorithm>

ElementEditor::Pasting ElementEditor::pastingFrom(std::span<const std::string> offeredMimeTypes) {
    // Lossless formats first: a program that offers a PNG beside a JPEG
    // made the JPEG from it.
    static const ClipboardFormat Readable[] = {
        {"image/png", "png"},   {"image/bmp", "bmp"}, {"image/x-bmp", "bmp"}, {"image/tiff", "tif"},
        {"image/webp", "webp"}, {"image/gif", "gif"}, {"image/jpeg", "jpg"},  {"image/svg+xml", "svg"},
    };
    auto offers = [&](const std::string& type) {
        return std::find(offeredMimeTypes.begin(), offeredMimeTypes.end(), type) != offeredMimeTypes.end();
    };
    for (const ClipboardFormat& format : Readable)
        if (offers(format.mimeType)) return {format, false, {}};
    const auto encoded = std::find_if(offeredMimeTypes.begin(), offeredMimeTypes.end(),
                                      [](const std::string& type) { return type.starts_with("image/"); });
    if (encoded != offeredMimeTypes.end())
        return {std::nullopt, false, fillIn(userText("Notices", "The clipboard's picture is in a format Open Picture does not read (%1)"), {*encoded})};
    const std::string none = userText("Notices", "The clipboard holds no picture to paste");
    return {std::nullopt, offers("application/x-qt-image"), none};
}

PictureRequest ElementEditor::pastingOf(const ClipboardFormat& format, std::vector<std::uint8_t> bytes) const {
    return {format.extension, {}, std::move(bytes), Image1.Width(), Image1.Height()};
}

ElementRecord ElementEditor::openElementFile(const std::string& path) const {
    return ::openElementFile(path, [this](std::span<const std::uint8_t> png) { return decodeWholePictureInChild(pictureReader, "png", png); });
}

void ElementEditor::pastePicture(const DecodedImage& picture) {
    checkPictureSize("Pasted picture", picture.width, picture.height);
    if (picture.width <= 0 || picture.height <= 0) throw EInvalidGraphic("Pasted picture: image has no pixels");
    Image1.setBitmap(std::make_unique<TBitmap>(fitToSquare(picture, Image1.Width(), Image1.Height())));
}

void ElementEditor::loadPicture(const std::string& path) {
    LoadedPicture picture = LoadFromFile(path);
    DecodedImage& image = picture.image;
    if (picture.kind == PictureKind::Bitmap)
        Image1.setBitmap(std::make_unique<TBitmap>(PixelBuffer(image.width, image.height, std::move(image.pixels))));
    else
        Image1.setNonBitmapPicture(std::move(image));
}

void ElementEditor::openPicture(const std::string& path) { showOpenedPicture(openPictureInChild(pictureReader, openingOf(path))); }

PictureRequest ElementEditor::openingOf(const std::string& path, bool dropped) const {
    if (dropped) PictureFile::checkIsFile(path);
    return PictureRequest::ofFile(path, Image1.Width(), Image1.Height());
}

// A picture fitted for a view of another size (the density changed while it
// was read) would not be the reference square's.
void ElementEditor::showOpenedPicture(PixelBuffer fitted) {
    if (fitted.width() != Image1.Width() || fitted.height() != Image1.Height())
        throw EInvalidGraphic("The view changed size while the picture was read: open it again");
    Image1.setBitmap(std::make_unique<TBitmap>(std::move(fitted)));
}

void ElementEditor::openDroppedFile(const std::string& path) {
    showOpenedPicture(openPictureInChild(pictureReader, openingOf(path, true)));
}

namespace {

// Whether a view holds exactly what "Draw Grid" paints at its size.
bool showsTheGrid(const ViewModel& view) {
    const TBitmap* bitmap = view.bitmap();
    if (!bitmap || bitmap->width() != view.Width() || bitmap->height() != view.Height()) return false;
    ViewModel grid(view.Width(), view.Height());
    drawGrid(grid);
    return grid.bitmap()->pixels().pixels() == bitmap->pixels().pixels();
}

DecodedImage pictureOf(const PixelBuffer& bitmap) {
    DecodedImage picture;
    picture.width = bitmap.width();
    picture.height = bitmap.height();
    picture.pixels = bitmap.pixels();
    return picture;
}

// A bitmap moved by (dx, dy) onto a white one of the given size: what lay
// on the reference square stays on it when a view's size changed.
PixelBuffer recentred(const DecodedImage& picture, int width, int height, int dx, int dy) {
    PixelBuffer moved(width, height, clWhite);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            moved.fillSpan(y + dy, x + dx, x + dx + 1, picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)]);
    return moved;
}

}  // namespace

void ElementEditor::recordReference(ElementRecord& r) const {
    if (Image1.isEmpty()) {
        r.reference = ReferencePattern::Empty;
    } else if (showsTheGrid(Image1)) {
        r.reference = ReferencePattern::Grid;
    } else {
        r.reference = ReferencePattern::Picture;
        r.pictureIsBitmap = Image1.bitmap() != nullptr;
        r.picture = Image1.bitmap() ? pictureOf(Image1.bitmap()->pixels()) : *Image1.otherPicture();
    }
}

void ElementEditor::restoreReference(const ElementRecord& record) {
    const bool resized = record.viewWidth != Image2.Width() || record.viewHeight != Image2.Height();
    switch (record.reference) {
        case ReferencePattern::Empty: Image1.clear(); break;
        case ReferencePattern::Grid: Button6Click(); break;
        case ReferencePattern::Picture:
            if (!record.pictureIsBitmap) {
                Image1.setNonBitmapPicture(record.picture);
                break;
            }
            if (resized) {
                // The square sits round the view's centre at any size.
                Image1.setBitmap(std::make_unique<TBitmap>(recentred(record.picture, Image1.Width(), Image1.Height(),
                                                                     Image1.Width() / 2 - record.viewWidth / 2,
                                                                     Image1.Height() / 2 - record.viewHeight / 2)));
            } else {
                Image1.setBitmap(std::make_unique<TBitmap>(
                    PixelBuffer(record.picture.width, record.picture.height, PixelVector(record.picture.pixels))));
            }
            break;
    }
}
