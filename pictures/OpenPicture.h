#pragma once

// Open Picture: a picture file of any common format made into the reference
// view's bitmap, fitted to the reference square (SquareFit). "Load Image"
// keeps its own table (PictureLoader); this one reads more formats and
// always gives a bitmap, so the transforms work whatever the format.

#include "DecodedImage.h"
#include "PixelBuffer.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A format Open Picture reads: its name, its extensions (lower case), and
// whether its pictures are drawn (the vector formats) rather than decoded.
struct OpenPictureFormat {
    const char* name;
    std::vector<const char*> extensions;
    bool drawn = false;
};
const std::vector<OpenPictureFormat>& openPictureFormats();
// The format an extension names, in any case; throws EInvalidGraphic
// "Unknown picture file extension (.xyz)" for one not in the table.
const OpenPictureFormat& openPictureFormatOf(const std::string& extension);

// The file's picture fitted to the reference square of a view of the given
// size. Fails with EInvalidGraphic naming the file, the format and what is
// wrong, for an extension not in the table, for a path that is not a
// regular file, and for a picture past the size limits, before any large
// allocation.
PixelBuffer openPicture(const std::string& path, int viewWidth, int viewHeight);
// The same from a file's bytes, the format named by its extension.
PixelBuffer openPictureBytes(const std::string& extension, std::span<const std::uint8_t> bytes, int viewWidth, int viewHeight);
// The picture of a file's bytes as its format gives it, with its
// transparency and not fitted: the picture inside an element file. The
// drawn formats draw at the fitted side.
DecodedImage decodePictureBytes(const std::string& extension, std::span<const std::uint8_t> bytes);
