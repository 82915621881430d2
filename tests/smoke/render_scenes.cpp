// Computes, with the program's own commands and no window, what the two views
// must show after a sequence of steps, so that screenshots of the real program
// can be compared with it pixel for pixel.
//
//   render_scenes FOLDER STEP...
// Steps: grid, draw4, draw8, draw9, t4, t8, t9, press X Y, load PATH, open
// PATH (Open Picture), pressready K (the K-th ready-made element's placement
// started and its nodes pressed one by one, scaled to the view), snap NAME (writes
// FOLDER/NAME.ref.ppm and FOLDER/NAME.elem.ppm), side N (both views become
// N x N pixels, as the window's are at another density), and two that make test
// files: picture PATH (a 400 x 400 24-bit bitmap), broken PATH (that bitmap
// cut short), and pictures FOLDER: exact.png (200 x 150, its pixel (x, y)
// being (x, y, x * y mod 256)), big.png, photo.jpg, first.gif, image.webp and
// drawing.svg, and the broken cut.png, cut.jpg and bomb.png (a PNG that
// claims 30000 x 30000 pixels). A failing step prints its error and the
// sequence goes on, as the program does.

#include "ElementEditor.h"
#include "ReadyMadeElements.h"
#include "element_geometry.h"
#include "support/BmpWriter.h"
#include "support/PictureWriters.h"
#include "support/SceneSteps.h"
#include "support/TestPictureReader.h"

#include <zlib.h>

#include <array>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> testPicture() {
    constexpr int Side = 400;
    Bytes dib = windowsHeader(40, Side, Side, 24);
    for (int row = Side - 1; row >= 0; --row)  // bottom-up
        for (int x = 0; x < Side; ++x) {
            bool light = (x / 25 + row / 25) % 2 == 0;
            dib.u8(light ? 200 : 60).u8(std::uint32_t(row * 255 / (Side - 1))).u8(std::uint32_t(x * 255 / (Side - 1)));
        }
    return bmpFile(dib, 40);
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// Open Picture's test files, written by each format's own library.
void writePictures(const std::string& folder) {
    const RgbaPicture exact = pictureOf(200, 150, [](int x, int y) { return std::array{x, y, (x * y) % 256, 255}; });
    const RgbaPicture big = pictureOf(640, 360, [](int x, int y) {
        return std::array{(x / 40 + y / 40) % 2 ? 230 : 20, (x * 255) / 640, (y * 255) / 360, 255};
    });
    const RgbaPicture colors = pictureOf(300, 200, [](int x, int y) {
        return (x / 30 + y / 25) % 2 ? std::array{200, 30, 30, 255} : std::array{30, 30, 200, x < 20 ? 0 : 255};
    });
    writeFile(folder + "/exact.png", pngBytes(exact));
    writeFile(folder + "/big.png", pngBytes(big));
    writeFile(folder + "/photo.jpg", jpegBytes(big, false, JpegSettings::Camera));
    writeFile(folder + "/first.gif", gifBytes(colors));
    writeFile(folder + "/image.webp", webpBytes(big));
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='30mm' height='20mm' viewBox='0 0 30 20'>"
        "<rect width='30' height='20' fill='#fff'/><circle cx='10' cy='10' r='8' fill='#c00'/>"
        "<path d='M18 2 L29 18 L18 18 Z' fill='#00c'/></svg>";
    writeFile(folder + "/drawing.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
    std::vector<std::uint8_t> cut = pngBytes(big);
    cut.resize(cut.size() / 2);
    writeFile(folder + "/cut.png", cut);
    cut = jpegBytes(big, false, JpegSettings::Camera);
    cut.resize(cut.size() / 2);
    writeFile(folder + "/cut.jpg", cut);
    // The header of a small PNG patched to claim 30000 x 30000 pixels, its CRC made right.
    std::vector<std::uint8_t> bomb = pngBytes(exact);
    for (int k = 0; k < 4; ++k) bomb[std::size_t(16 + k)] = bomb[std::size_t(20 + k)] = std::uint8_t(30000u >> (24 - 8 * k));
    const std::uint32_t crc = std::uint32_t(crc32(0, &bomb[12], 17));
    for (int k = 0; k < 4; ++k) bomb[std::size_t(29 + k)] = std::uint8_t(crc >> (24 - 8 * k));
    writeFile(folder + "/bomb.png", bomb);
}

void writePpm(const std::string& path, const ViewModel& view) {
    const TBitmap* bitmap = view.bitmap();
    if (!bitmap) throw std::runtime_error("the view holds no bitmap to compare: " + path);
    const PixelBuffer& pixels = bitmap->pixels();
    std::string data = "P6\n" + std::to_string(pixels.width()) + " " + std::to_string(pixels.height()) + "\n255\n";
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            TColor c = pixels.pixel(x, y);
            data += char(redOf(c));
            data += char(greenOf(c));
            data += char(blueOf(c));
        }
    writeFile(path, std::vector<std::uint8_t>(data.begin(), data.end()));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_scenes FOLDER STEP...\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    ElementEditor editor(400, 400);
    editor.pictures.pictureReader = testPictureReader();
    auto operand = [&](std::size_t& k) {
        if (k + 1 >= args.size()) throw std::runtime_error(args[k] + " needs an operand");
        return args[++k];
    };
    try {
        for (std::size_t k = 0; k < args.size(); ++k) {
            const std::string& step = args[k];
            if (step == "snap") {
                std::string name = operand(k);
                writePpm(folder + "/" + name + ".ref.ppm", editor.Image1);
                writePpm(folder + "/" + name + ".elem.ppm", editor.Image2);
            } else if (step == "side") {
                const int side = std::atoi(operand(k).c_str());
                if (side <= 0) throw std::runtime_error("side needs a positive size");
                editor.Image1.setSize(side, side);
                editor.Image2.setSize(side, side);
            } else if (step == "picture") {
                writeFile(operand(k), testPicture());
            } else if (step == "pictures") {
                writePictures(operand(k));
            } else if (step == "broken") {
                std::vector<std::uint8_t> bytes = testPicture();
                bytes.resize(bytes.size() / 2);
                writeFile(operand(k), bytes);
            } else {
                // A command: its error is printed and the sequence goes on.
                int x = 0, y = 0;
                std::string path;
                if (step == "press") {
                    x = std::atoi(operand(k).c_str());
                    y = std::atoi(operand(k).c_str());
                } else if (step == "pressready") {
                    path = operand(k);
                } else if (step == "load" || step == "open") {
                    path = operand(k);
                }
                bool known = true;
                try {
                    if (step == "load") editor.pictures.loadPicture(path);
                    else if (step == "open") editor.pictures.openPicture(path);
                    else if (step == "draw9") editor.drawNodePoly(NineNodeQuad);
                    else if (step == "pressready") {
                        const ReadyMadeElement& element = readyMadeElements().at(std::size_t(std::atoi(path.c_str())));
                        if (element.kind == &FourNodeQuad) editor.Button5Click();
                        else if (element.kind == &EightNodeQuad) editor.Button4Click();
                        else editor.drawNodePoly(NineNodeQuad);
                        for (const TPoint& p : readyMadeNodesFor(element, editor.Image2.Width())) {
                            const TPoint pixel = CentredToPixel(editor.Image2.Width(), editor.Image2.Height(), p.X, p.Y);
                            editor.Image2MouseDown(pixel.X, pixel.Y);
                        }
                    }
                    else if (step == "t9") editor.transform(NineNodeQuad, editor.Image1);
                    else known = playSceneStep(editor, step, x, y);
                } catch (const std::exception& e) {
                    std::printf("%s: %s\n", step.c_str(), e.what());
                }
                if (!known) throw std::runtime_error("unknown step " + step);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_scenes: %s\n", e.what());
        return 1;
    }
    return 0;
}
