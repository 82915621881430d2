// Computes, with the program's own commands and no window, what the two views
// must show after a sequence of steps, so that screenshots of the real program
// can be compared with it pixel for pixel.
//
//   render_scenes FOLDER STEP...
// Steps: grid, draw4, draw8, t4, t8, press X Y, load PATH, snap NAME (writes
// FOLDER/NAME.ref.ppm and FOLDER/NAME.elem.ppm), side N (both views become
// N x N pixels, as the window's are at another density), and two that make test
// files: picture PATH (a 400 x 400 24-bit bitmap), broken PATH (that bitmap
// cut short). A failing step prints its error and the sequence goes on, as
// the program does.

#include "ElementEditor.h"
#include "support/BmpWriter.h"
#include "support/SceneSteps.h"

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
                } else if (step == "load") {
                    path = operand(k);
                }
                bool known = true;
                try {
                    if (step == "load") editor.loadPicture(path);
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
