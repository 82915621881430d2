#pragma once

// Loading a picture file by its extension, as "Load Image" does.

#include "DecodedImage.h"

#include <cstdint>
#include <span>
#include <string>

enum class PictureKind { Bitmap, Icon, Metafile, EnhancedMetafile, Tiff };

struct LoadedPicture {
    PictureKind kind = PictureKind::Bitmap;
    DecodedImage image;  // what the view shows, from its top-left
};

// The extension of a file name, without its dot, as typed ("" without one).
std::string fileExtension(const std::string& path);
// An extension as the format tables list it: ASCII letters in lower case.
std::string extensionKey(std::string extension);

// Decodes a file's bytes as the picture kind its extension names. Throws
// EInvalidGraphic: "Unknown picture file extension (.xyz)" for an extension
// not in the table, or the decoder's own message.
LoadedPicture decodePicture(const std::string& extension, std::span<const std::uint8_t> bytes);

// Reads the file and decodes it; a file that cannot be read, or a path that
// is not a regular file (a folder, a pipe, a device), fails with a message
// naming it.
LoadedPicture LoadFromFile(const std::string& path);
