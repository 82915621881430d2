#pragma once

// Builds bitmap files byte by byte, so that tests can make any header kind,
// depth and compression, and any lie a file may tell.

#include <cstdint>
#include <initializer_list>
#include <vector>

struct Bytes {
    std::vector<std::uint8_t> data;

    Bytes& u8(std::uint32_t v) { data.push_back(std::uint8_t(v)); return *this; }
    Bytes& u16(std::uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& u32(std::uint32_t v) { return u16(v).u16(v >> 16); }
    Bytes& bytes(std::initializer_list<int> list) {
        for (int b : list) u8(std::uint32_t(b));
        return *this;
    }
    Bytes& append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
    Bytes& zeros(std::size_t n) {
        data.insert(data.end(), n, 0);
        return *this;
    }
    std::size_t size() const { return data.size(); }
};

// A Windows info header of `size` bytes (40, 52, 56, 108 or 124); the masks
// go into the header when it has room for them.
inline Bytes windowsHeader(std::uint32_t size, std::int32_t width, std::int32_t height, int bitCount,
                           std::uint32_t compression = 0, std::uint32_t colorsUsed = 0,
                           std::initializer_list<std::uint32_t> masks = {}) {
    Bytes h;
    h.u32(size).u32(std::uint32_t(width)).u32(std::uint32_t(height)).u16(1).u16(std::uint32_t(bitCount));
    h.u32(compression).u32(0).u32(2835).u32(2835).u32(colorsUsed).u32(0);
    for (std::uint32_t m : masks)
        if (h.size() < size) h.u32(m);
    h.zeros(size - h.size());
    return h;
}

// OS/2 1.x: 16-bit width and height.
inline Bytes coreHeader(int width, int height, int bitCount) {
    Bytes h;
    h.u32(12).u16(std::uint32_t(width)).u16(std::uint32_t(height)).u16(1).u16(std::uint32_t(bitCount));
    return h;
}

// OS/2 2.x: the Windows 3 layout cut to `size` bytes (16 to 64).
inline Bytes os2Header(std::uint32_t size, int width, int height, int bitCount, std::uint32_t compression = 0) {
    Bytes full = windowsHeader(64, width, height, bitCount, compression);
    Bytes h;
    h.data.assign(full.data.begin(), full.data.begin() + size);
    h.data[0] = std::uint8_t(size);
    return h;
}

// The file header in front of a DIB, its pixels `pixelOffset` bytes into
// the DIB (or at the given absolute offset when `absolute`).
inline std::vector<std::uint8_t> bmpFile(const Bytes& dib, std::uint32_t pixelOffset, bool absolute = false) {
    Bytes f;
    f.u8('B').u8('M').u32(std::uint32_t(14 + dib.size())).u32(0).u32(absolute ? pixelOffset : 14 + pixelOffset);
    f.append(dib);
    return f.data;
}
