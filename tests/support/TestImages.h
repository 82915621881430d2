#pragma once

#include "PixelBuffer.h"

#include <QImage>

#include <optional>
#include <string>

// The folder of the committed reference data (tests/data).
std::string testDataPath(const std::string& relative);

// Reads a PNG (or any picture QtGui reads) into a pixel buffer.
std::optional<PixelBuffer> readTestImage(const std::string& path);

// An image's colours as a pixel buffer (what a widget shows, the clipboard's image).
PixelBuffer pixelsOf(const QImage& image);

// Writes a buffer as PNG, for a person to look at after a failure.
bool writeTestImage(const PixelBuffer& buffer, const std::string& path);

// Compares two buffers pixel for pixel. On a difference it writes
// `name`.expected.png, `name`.actual.png and `name`.diff.png (differing pixels
// in magenta) into the test's working folder and returns a description.
std::optional<std::string> compareImages(const PixelBuffer& expected, const PixelBuffer& actual,
                                         const std::string& name);
