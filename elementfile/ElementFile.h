#pragma once

// Element files (.isoel): a lecture example saved as it was shown, the
// element, the reference pattern and the aids, so that it opens again as it
// was. The format is a small JSON document, described in the README.

#include "DecodedImage.h"
#include "Element.h"
#include "Mesh.h"
#include "Study.h"
#include "TPoint.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A file that is not a valid element file; the message names the first bad field.
class EInvalidElementFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the reference view held.
enum class ReferencePattern { Empty, Grid, Picture };

// What an element file holds.
struct ElementRecord {
    const ElementKind* kind = &FourNodeQuad;
    std::vector<TPoint> nodes;  // the kind's node table in centred coordinates, in table order
    int placed = 0;             // how many entries of the table are placed
    int viewWidth = 0, viewHeight = 0;
    ReferencePattern reference = ReferencePattern::Empty;
    // With ReferencePattern::Picture: the reference view's picture, and
    // whether it was a bitmap (the transforms' source) or another kind of
    // picture shown with its transparency.
    DecodedImage picture;
    bool pictureIsBitmap = true;
    bool jacobian = false, naturalLines = false, nodeNumbers = false;
    bool transformed = false;
    // A mesh of several elements instead of the single one (version 2):
    // `kind`, `nodes` and `placed` are then not used, every node being placed.
    std::optional<Mesh> mesh;
    // With a mesh, a study of it (plane elasticity), when one was set.
    std::optional<Study> study;
};

// The extension, and the format's name and version as the file gives them.
constexpr const char* ElementFileExtension = "isoel";
constexpr const char* ElementFileFormat = "isoparametric element";
// Version 1 holds a single element, version 2 a mesh; a single element is
// still written as version 1, which every version of the program reads.
constexpr int ElementFileVersion = 2;

// Decodes the PNG file inside an element file, throwing EInvalidGraphic for
// one it cannot. The program hands it to its picture reader, under the
// budget of every picture from outside; by default it is decoded here.
using EmbeddedPngDecoder = std::function<DecodedImage(std::span<const std::uint8_t> png)>;
DecodedImage decodeEmbeddedPng(std::span<const std::uint8_t> png);

// The file's bytes: UTF-8 JSON.
std::vector<std::uint8_t> elementFileBytes(const ElementRecord& record);
// Reads and validates every field; throws EInvalidElementFile naming the
// first bad one ("nodes[3] is not a pair of integers").
ElementRecord readElementFile(std::span<const std::uint8_t> bytes, const EmbeddedPngDecoder& decodePng = decodeEmbeddedPng);

// Written whole or not at all: into a temporary file beside `path`, renamed
// over it once complete. A save that fails leaves what `path` held and
// throws EInvalidElementFile saying why.
void saveElementFile(const std::string& path, const ElementRecord& record);
// `bytes` written to `path` whole or not at all; throws EInvalidElementFile,
// saying why, when it cannot be.
void saveWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Opens and reads a file; a path that is no regular file, or a file too
// large for an element file, is refused before it is read.
ElementRecord openElementFile(const std::string& path, const EmbeddedPngDecoder& decodePng = decodeEmbeddedPng);
