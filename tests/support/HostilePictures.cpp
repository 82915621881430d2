#include "HostilePictures.h"

#include <string>

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

const char* const SvgStart = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"400\" height=\"400\">";

// Entities of entities: 10,000 characters, then each level ten of the one
// before, six levels: ten gigabytes of text from a file of 10 KB.
std::string nestedEntities() {
    std::string svg = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY e0 \"" + std::string(10000, 'x') + "\">\n";
    for (int level = 1; level <= 6; ++level) {
        svg += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int k = 0; k < 10; ++k) svg += "&e" + std::to_string(level - 1) + ";";
        svg += "\">\n";
    }
    return svg + "]>\n" + SvgStart + "<text x=\"0\" y=\"20\">&e6;</text></svg>";
}

std::string longPath(int points, int seed) {
    std::string d = "M0 0";
    for (int k = 0; k < points; ++k) d += " L" + std::to_string((k * 37 + seed) % 400) + " " + std::to_string((k * 91 + seed * 7) % 400);
    return d;
}

// Group k holds group k - 1 and a path of its own: drawing the last draws
// n (n + 1) / 2 paths.
std::string quadraticUses() {
    std::string svg = SvgStart + std::string("<defs><g id=\"g0\"><path d=\"") + longPath(800, 0) + "\" stroke=\"black\" fill=\"none\"/></g>";
    const int groups = 600;  // much deeper, and librsvg's recursion overflows its stack
    for (int k = 1; k < groups; ++k)
        svg += "<g id=\"g" + std::to_string(k) + "\"><use xlink:href=\"#g" + std::to_string(k - 1) + "\"/><path d=\"" + longPath(800, k) +
               "\" stroke=\"red\" fill=\"none\"/></g>";
    return svg + "</defs><use xlink:href=\"#g" + std::to_string(groups - 1) + "\"/></svg>";
}

// A filter of 1,000 blurs, each of the one before, over a region twenty
// times the drawing's size: each result is a picture of its own.
std::string filterChain() {
    std::string svg = SvgStart + std::string("<filter id=\"f\" x=\"-10\" y=\"-10\" width=\"21\" height=\"21\">");
    for (int k = 1; k <= 1000; ++k)
        svg += "<feGaussianBlur in=\"" + (k == 1 ? std::string("SourceGraphic") : "r" + std::to_string(k - 1)) + "\" result=\"r" +
               std::to_string(k) + "\" stdDeviation=\"3\"/>";
    return svg + "</filter><rect width=\"400\" height=\"400\" fill=\"red\" filter=\"url(#f)\"/></svg>";
}

// Uses nested deeper than librsvg's recursion has stack for.
std::string deepUses() {
    std::string svg = SvgStart + std::string("<defs><rect id=\"g0\" width=\"4\" height=\"4\"/>");
    for (int k = 1; k < 5000; ++k) svg += "<g id=\"g" + std::to_string(k) + "\"><use xlink:href=\"#g" + std::to_string(k - 1) + "\"/></g>";
    return svg + "</defs><use xlink:href=\"#g4999\"/></svg>";
}

// One group of 20,000 paths, used a hundred times.
std::string usesOfLargeGroup() {
    std::string svg = SvgStart + std::string("<defs><g id=\"big\">");
    for (int k = 0; k < 20000; ++k) svg += "<path d=\"" + longPath(8, k) + "\" stroke=\"blue\"/>";
    svg += "</g></defs>";
    for (int k = 0; k < 100; ++k) svg += "<use xlink:href=\"#big\" x=\"" + std::to_string(k % 10) + "\"/>";
    return svg + "</svg>";
}

// Each element a node of librsvg's tree, 1.8 GB of them.
std::string millionElements() {
    std::string svg = SvgStart;
    svg.reserve(30u << 20);
    for (int k = 0; k < 1000000; ++k) svg += "<rect x=\"" + std::to_string(k % 400) + "\" y=\"" + std::to_string(k / 2500) + "\" width=\"1\" height=\"1\"/>";
    return svg + "</svg>";
}

// A hundred and twenty thousand texts, each shaped and drawn with its font:
// four times what takes near 3 seconds on a fast machine, so that it is
// well past the budget on any.
std::string textLiterals() {
    std::string svg = SvgStart;
    for (int k = 0; k < 120000; ++k)
        svg += "<text x=\"" + std::to_string(k % 390) + "\" y=\"" + std::to_string(10 + k % 390) + "\" font-size=\"9\">literal " + std::to_string(k) +
               "</text>";
    return svg + "</svg>";
}

struct BitWriter {
    std::vector<std::uint8_t>& out;
    unsigned value = 0;
    int count = 0;
    void put(unsigned bits, int length) {
        for (int k = length - 1; k >= 0; --k) {
            value = (value << 1) | ((bits >> k) & 1);
            if (++count == 8) flush();
        }
    }
    void flush() {
        out.push_back(std::uint8_t(value));
        if (value == 0xFF) out.push_back(0);  // a stuffed zero after 0xFF in entropy-coded data
        value = 0;
        count = 0;
    }
    void pad() {
        while (count != 0) put(1, 1);
    }
};

void marker(std::vector<std::uint8_t>& out, std::uint8_t code, const std::vector<std::uint8_t>& body) {
    out.push_back(0xFF);
    out.push_back(code);
    const std::size_t length = body.size() + 2;
    out.push_back(std::uint8_t(length >> 8));
    out.push_back(std::uint8_t(length));
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::uint8_t> progressiveJpeg(int width, int height, int scans) {
    std::vector<std::uint8_t> out{0xFF, 0xD8};
    std::vector<std::uint8_t> quantisation(65, 1);
    quantisation[0] = 0;
    marker(out, 0xDB, quantisation);
    marker(out, 0xC2, {8, std::uint8_t(height >> 8), std::uint8_t(height), std::uint8_t(width >> 8), std::uint8_t(width), 1, 1, 0x11, 0});
    // One code each, a single 0 bit: DC difference 0, and AC's EOB14 (a run
    // of 16,384 blocks plus fourteen bits more).
    std::vector<std::uint8_t> dc{0x00, 1}, ac{0x10, 1};
    dc.resize(17, 0);
    ac.resize(17, 0);
    dc.push_back(0x00);
    ac.push_back(0xE0);
    marker(out, 0xC4, dc);
    marker(out, 0xC4, ac);
    const long long blocks = (width + 7LL) / 8 * ((height + 7LL) / 8);
    marker(out, 0xDA, {1, 1, 0x00, 0, 0, 0x00});
    {
        BitWriter bits{out};
        for (long long k = 0; k < blocks; ++k) bits.put(0, 1);
        bits.pad();
    }
    for (int scan = 1; scan < scans; ++scan) {
        marker(out, 0xDA, {1, 1, 0x00, 1, 63, 0x00});
        BitWriter bits{out};
        for (long long left = blocks; left > 0; left -= 32767) {
            bits.put(0, 1);
            bits.put(0x3FFF, 14);
        }
        bits.pad();
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

std::vector<HostilePicture> hostilePictures() {
    return {
        {"nested-entities.svg", bytesOf(nestedEntities())},
        {"quadratic-uses.svg", bytesOf(quadraticUses())},
        {"filter-chain.svg", bytesOf(filterChain())},
        {"deep-uses.svg", bytesOf(deepUses())},
        {"uses-of-large-group.svg", bytesOf(usesOfLargeGroup())},
        {"million-elements.svg", bytesOf(millionElements())},
        {"text-literals.svg", bytesOf(textLiterals())},
        {"progressive-256-scans.jpg", progressiveJpeg(15800, 3950, 256)},
        {"progressive-300-scans.jpg", progressiveJpeg(15800, 3950, 300)},
    };
}
