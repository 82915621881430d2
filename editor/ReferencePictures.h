#pragma once

// The reference view's pictures from outside: "Load Image", Open Picture and
// a dropped file, read by the picture reader in a child process under its
// budget, and the clipboard's pictures. Each replaces the view's picture,
// and one that fails leaves the view as it was. An element file's picture
// is read by the same reader, under the same budget.

#include "ElementFile.h"
#include "PictureReader.h"
#include "ViewModel.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

struct DecodedImage;

class ReferencePictures {
public:
    explicit ReferencePictures(ViewModel& view) : view_(view) {}
    ReferencePictures(const ReferencePictures&) = delete;
    ReferencePictures& operator=(const ReferencePictures&) = delete;

    // "Load Image" once a file is chosen: the picture replaces the view's,
    // at its own size; a file that fails to load leaves the view as it was.
    void loadPicture(const std::string& path);
    // Open Picture: a picture of any format it reads (OpenPicture) becomes
    // the reference view's bitmap, fitted to the reference square; a file
    // that fails to open leaves the view as it was. The picture is read by
    // the picture reader, in a child process under its budget; this waits
    // for it. The window starts the reader itself (openingOf), keeps
    // answering meanwhile, and shows what it gives with showOpenedPicture.
    void openPicture(const std::string& path);
    // What the reader is asked for a file. A file dropped on the window, or
    // named on the command line, opens as Open Picture opens it, but a path
    // that is no regular file is refused first as what it is, whatever its
    // name: a dropped folder is not a picture of an unknown kind.
    PictureRequest openingOf(const std::string& path, bool dropped = false) const;
    void showOpenedPicture(PixelBuffer fitted);
    // The reader's program and budget.
    PictureReader pictureReader = PictureReader::installed();
    // An element file, whose picture the reader decodes under the budget of
    // every picture from outside.
    ElementRecord openElementFile(const std::string& path) const;

    // A pasted picture becomes the reference view's bitmap as Open Picture
    // makes it: fitted to the reference square, transparent parts white.
    // The clipboard's bytes, in the first format it offers that Open Picture
    // reads, go to the picture reader as a file would (pastingOf). A picture
    // this program copied is offered already decoded, as no image/ type,
    // and is pasted in process (pastePicture).
    struct ClipboardFormat {
        const char* mimeType;
        const char* extension;
    };
    struct Pasting {
        std::optional<ClipboardFormat> bytes;  // read these
        bool decoded = false;                  // or paste the decoded picture
        std::string refusal;                   // why there is nothing to paste, when there is not
    };
    static Pasting pastingFrom(std::span<const std::string> offeredMimeTypes);
    PictureRequest pastingOf(const ClipboardFormat& format, std::vector<std::uint8_t> bytes) const;
    void pastePicture(const DecodedImage& picture);

private:
    ViewModel& view_;
};
