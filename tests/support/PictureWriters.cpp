/*
 * Encodes an RGBA picture in memory as PNG, JPEG, lossless WebP or GIF, and returns the file's
 * bytes. PNG and WebP take the pixels as they are, JPEG drops the alpha, and GIF first reduces the
 * picture to a table of colors and one index per pixel. Buffers that a library allocates are
 * copied into a vector and then released.
 */
#include "PictureWriters.h"

#include <cstdio>  // jpeglib.h needs FILE
#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include <cstring>
#include <map>
#include <stdexcept>

std::vector<std::uint8_t> pngBytes(const RgbaPicture& picture) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(picture.width);
    png.height = png_uint_32(picture.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Called without a buffer, libpng only reports the size needed; the second call writes. A row
    // stride of 0 means rows packed without gaps.
    if (!png_image_write_get_memory_size(png, size, 0, picture.rgba.data(), 0, nullptr)) throw std::runtime_error("libpng");
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr))
        throw std::runtime_error("libpng");
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> jpegBytes(const RgbaPicture& picture, bool progressive, JpegSettings settings) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer, libjpeg allocates its own and grows it as needed. The final pointer and
    // size are set by jpeg_finish_compress, and freeing the buffer is left to the caller.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(picture.width);
    info.image_height = JDIMENSION(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; the quality and sampling below
    // then override them.
    jpeg_set_defaults(&info);
    if (settings == JpegSettings::Exact) {
        jpeg_set_quality(&info, 100, TRUE);
        for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    } else {
        jpeg_set_quality(&info, 90, TRUE);  // the defaults halve the chroma both ways
    }
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(std::size_t(picture.width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* from = &picture.rgba[std::size_t(info.next_scanline) * std::size_t(picture.width) * 4];
        // Packs four bytes a pixel into three: pixel 2 goes from bytes 8-10 to bytes 6-8.
        for (int x = 0; x < picture.width; ++x) std::memcpy(&row[std::size_t(x) * 3], from + std::size_t(x) * 4, 3);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

std::vector<std::uint8_t> webpBytes(const RgbaPicture& picture) {
    std::uint8_t* out = nullptr;
    // Colors under alpha 0 may come back changed, since this call does not ask libwebp to preserve
    // them.
    const std::size_t size = WebPEncodeLosslessRGBA(picture.rgba.data(), picture.width, picture.height, picture.width * 4, &out);
    if (size == 0) throw std::runtime_error("libwebp");
    std::vector<std::uint8_t> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

namespace {
// giflib's output callback: UserData is the vector given to EGifOpen, and returning less than
// `count` would report a write error.
int appendBytes(GifFileType* gif, const GifByteType* data, int count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + count);
    return count;
}
}  // namespace

std::vector<std::uint8_t> gifBytes(const RgbaPicture& picture, bool interlaced, int screenWidth, int screenHeight, int left,
                                   int top) {
    // Index 0 is the transparent color; the others are the picture's colors in order of appearance.
    std::map<std::uint32_t, int> indexOf;
    std::vector<GifColorType> colors{{0, 0, 0}};
    std::vector<GifPixelType> indices(std::size_t(picture.width) * std::size_t(picture.height));
    bool anyTransparent = false;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const std::uint8_t* p = &picture.rgba[k * 4];
        // Only alpha 0 is transparent; any other alpha is drawn opaque. The index stays at the 0
        // it was initialized with.
        if (p[3] == 0) {
            anyTransparent = true;
            continue;
        }
        const std::uint32_t key = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        // A color seen before keeps its index. The first new one gets 1, because the table starts
        // with the transparent entry.
        auto [it, added] = indexOf.emplace(key, int(colors.size()));
        if (added) colors.push_back({p[0], p[1], p[2]});
        indices[k] = GifPixelType(it->second);
    }
    if (colors.size() > 256) throw std::runtime_error("too many colors for a GIF");
    // A GIF color table holds a power of two of entries, so the rest is filled with black.
    colors.resize(256, GifColorType{0, 0, 0});
    std::vector<std::uint8_t> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    // The transparency extension needs GIF89a, and the version is written with the screen
    // descriptor, so it is chosen before that.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, screenWidth ? screenWidth : picture.width, screenHeight ? screenHeight : picture.height, 8, 0, map);
    if (anyTransparent) {
        const GifByteType control[4] = {1, 0, 0, 0};  // transparent, index 0
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    }
    EGifPutImageDesc(gif, left, top, picture.width, picture.height, interlaced, nullptr);
    // An interlaced frame is written in the order its rows are read back.
    std::vector<int> rows;
    if (interlaced) {
        // Four passes: a picture 5 rows high is written as rows 0, 4, 2, 1, 3. giflib only sets
        // the interlace flag and leaves the order to the caller.
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < picture.height; y += step) rows.push_back(y);
    } else {
        for (int y = 0; y < picture.height; ++y) rows.push_back(y);
    }
    for (int y : rows) EGifPutLine(gif, &indices[std::size_t(y) * std::size_t(picture.width)], picture.width);
    // Closing writes the last bytes into the vector, so it comes before the return. The screen
    // descriptor took a copy of the map, which is still ours to free.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}
