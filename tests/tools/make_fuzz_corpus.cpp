// Writes the fuzz corpora of the formats whose files come from a library's
// encoder (PNG, JPEG, GIF, WebP) into fuzz/corpus/<format>/: small valid
// pictures, each written by the format's own reference library. Run it once
// when the corpus is to be made again; the test run does not.

#include "support/PictureWriters.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void write(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

RgbaPicture gradient(int width, int height, bool withAlpha) {
    return pictureOf(width, height, [&](int x, int y) {
        return std::array<int, 4>{x * 255 / width, y * 255 / height, (x + y) % 2 * 255, withAlpha ? (x * 37 + y * 11) % 256 : 255};
    });
}

// A few colours only, for the GIF's table; x + y == 0 is transparent.
RgbaPicture checker(int width, int height) {
    return pictureOf(width, height, [](int x, int y) {
        const bool red = (x / 2 + y / 2) % 2 == 0;
        return std::array<int, 4>{red ? 255 : 0, 0, red ? 0 : 255, x + y == 0 ? 0 : 255};
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path corpus = argc > 1 ? argv[1] : "fuzz/corpus";
    write(corpus / "png", "gradient-8x8-alpha.png", pngBytes(gradient(8, 8, true)));
    write(corpus / "png", "gradient-17x3.png", pngBytes(gradient(17, 3, false)));
    write(corpus / "png", "one-pixel.png", pngBytes(gradient(1, 1, false)));
    write(corpus / "jpeg", "baseline-16x16.jpg", jpegBytes(gradient(16, 16, false)));
    write(corpus / "jpeg", "progressive-24x9.jpg", jpegBytes(gradient(24, 9, false), true));
    write(corpus / "jpeg", "camera-20x20.jpg", jpegBytes(gradient(20, 20, false), false, JpegSettings::Camera));
    write(corpus / "jpeg", "camera-progressive-9x33.jpg", jpegBytes(gradient(9, 33, false), true, JpegSettings::Camera));
    write(corpus / "gif", "checker-8x8.gif", gifBytes(checker(8, 8)));
    write(corpus / "gif", "checker-interlaced-5x19.gif", gifBytes(checker(5, 19), true));
    write(corpus / "gif", "frame-on-larger-screen.gif", gifBytes(checker(6, 4), false, 12, 10, 3, 2));
    write(corpus / "webp", "gradient-8x8-alpha.webp", webpBytes(gradient(8, 8, true)));
    write(corpus / "webp", "gradient-13x5.webp", webpBytes(gradient(13, 5, false)));
    return 0;
}
