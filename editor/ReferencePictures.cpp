/*
 * Brings pictures into the reference view from the clipboard, a file or an element file. Opening
 * is split in three: openingOf notes the view's size in a request, a child process reads and fits
 * the picture, and showOpenedPicture puts it in the view. Checks come before the view is set, so a
 * picture they refuse leaves the old one showing.
 */
#include "ReferencePictures.h"

#include "OpenPicture.h"
#include "PictureError.h"
#include "PictureFile.h"
#include "PictureLoader.h"
#include "SquareFit.h"
#include "UserText.h"

#include <algorithm>

// Gives a format to ask the clipboard for, or else a notice saying why there is none. The order of
// the table decides, not the order of the offer: JPEG offered before PNG still gives PNG.
ReferencePictures::Pasting ReferencePictures::pastingFrom(std::span<const std::string> offeredMimeTypes) {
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
    // Reached only when no readable format was offered, so any image type found here is one to
    // name in the notice.
    const auto encoded = std::find_if(offeredMimeTypes.begin(), offeredMimeTypes.end(),
                                      [](const std::string& type) { return type.starts_with("image/"); });
    if (encoded != offeredMimeTypes.end())
        return {std::nullopt, false, fillIn(userText("Notices", "The clipboard's picture is in a format Open Picture does not read (%1)"), {*encoded})};
    const std::string none = userText("Notices", "The clipboard holds no picture to paste");
    // Qt's own image type is reported by the flag, beside the notice, since it has no file
    // extension to read it by.
    return {std::nullopt, offers("application/x-qt-image"), none};
}

PictureRequest ReferencePictures::pastingOf(const ClipboardFormat& format, std::vector<std::uint8_t> bytes) const {
    return {format.extension, {}, std::move(bytes), view_.Width(), view_.Height()};
}

void ReferencePictures::pastePicture(const DecodedImage& picture) {
    // Both checks run before the fit, which needs at least one pixel to work from.
    checkPictureSize("Pasted picture", picture.width, picture.height);
    if (picture.width <= 0 || picture.height <= 0) throw EInvalidGraphic("Pasted picture: image has no pixels");
    view_.setBitmap(std::make_unique<TBitmap>(fitToSquare(picture, view_.Width(), view_.Height())));
}

// Reads within this process and keeps the picture's own size, with no fitting to the square. A
// picture that is not a bitmap gives the view no drawing surface, so a live transform has to wait
// on it.
void ReferencePictures::loadPicture(const std::string& path) {
    LoadedPicture picture = LoadFromFile(path);
    DecodedImage& image = picture.image;
    if (picture.kind == PictureKind::Bitmap)
        view_.setBitmap(std::make_unique<TBitmap>(PixelBuffer(image.width, image.height, std::move(image.pixels))));
    else
        view_.setNonBitmapPicture(std::move(image));
}

void ReferencePictures::openPicture(const std::string& path) { showOpenedPicture(openPictureInChild(pictureReader, openingOf(path))); }

PictureRequest ReferencePictures::openingOf(const std::string& path, bool dropped) const {
    if (dropped) PictureFile::checkIsFile(path);
    return PictureRequest::ofFile(path, view_.Width(), view_.Height());
}

// A picture fitted for a view of another size (the density changed while it
// was read) would not be the reference square's.
void ReferencePictures::showOpenedPicture(PixelBuffer fitted) {
    // Compared with the view as it is now, not as it was when the request was made.
    if (fitted.width() != view_.Width() || fitted.height() != view_.Height())
        throw EInvalidGraphic("The view changed size while the picture was read: open it again");
    view_.setBitmap(std::make_unique<TBitmap>(std::move(fitted)));
}

ElementRecord ReferencePictures::openElementFile(const std::string& path) const {
    // The leading :: reaches the free function, which this member's name would otherwise hide. An
    // embedded PNG is decoded in the child process too, and the view is left alone: the caller
    // gets only the record.
    return ::openElementFile(path, [this](std::span<const std::uint8_t> png) { return decodeWholePictureInChild(pictureReader, "png", png); });
}
