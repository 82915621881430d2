/*
 * Feeds a GIF held in memory to giflib and paints its first frame onto a canvas the size of the
 * logical screen. The records ahead of the frame are read first, for the transparent index and the
 * frame's description; the sizes and the remaining data are then checked before the pixels are
 * allocated. Lines are decoded one at a time and their palette indices turned into colours.
 * Failures leave as EInvalidGraphic, with the giflib handle closed by its owner.
 */
#include "GifDecoder.h"

#include "PictureError.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// giflib's read callback. A negative count is taken as zero, and near the end of the data it
// copies only what is left, so the returned count can fall short of the one asked for. The
// position therefore never passes the end, which keeps the subtraction from wrapping.
int readBytes(GifFileType* gif, GifByteType* to, int count) {
    auto* source = static_cast<Source*>(gif->UserData);
    const std::size_t n = std::min(std::size_t(std::max(count, 0)), source->bytes.size() - source->at);
    if (n > 0) std::memcpy(to, source->bytes.data() + source->at, n);
    source->at += n;
    return int(n);
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, CloseGif>;

[[noreturn]] void fail(const std::string& what) { throw EInvalidGraphic("GIF: " + what); }
[[noreturn]] void failWith(int error) {
    // giflib gives no text for a code it does not know, hence the fallback.
    const char* text = GifErrorString(error);
    fail(text ? text : "cannot read the picture");
}

// The transparent colour a graphic control extension names, or -1.
int transparentIndex(const GifByteType* block) {
    // The first byte is the block's length, so its data starts at block[1]; a length of at least 4
    // is needed before block[4] may be read.
    if (block[0] >= 4 && (block[1] & 1)) return block[4];
    return -1;
}

// Reads the records before the first frame and that frame's description;
// the index the graphics extension makes transparent, or -1.
int readToFirstFrame(GifFileType* gif) {
    // No pixel index is negative, so -1 matches nothing. When several graphics extensions come
    // before the frame, the last one decides.
    int transparent = -1;
    while (true) {
        GifRecordType record;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) failWith(gif->Error);
        if (record == TERMINATE_RECORD_TYPE) fail("no picture in the file");
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) failWith(gif->Error);
            if (code == GRAPHICS_EXT_FUNC_CODE && block) transparent = transparentIndex(block);
            // The remaining sub-blocks must be read through to the null that ends them, or the
            // next record type would be read from the middle of the extension.
            while (block)
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) failWith(gif->Error);
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR) failWith(gif->Error);
        break;
    }
    return transparent;
}

}  // namespace

DecodedImage decodeGif(std::span<const std::uint8_t> bytes) {
    // Declared before the handle, which keeps its address, so that it is destroyed after it.
    Source source{bytes};
    int error = 0;
    GifFile gif(DGifOpen(&source, readBytes, &error));
    if (!gif) failWith(error);
    const int transparent = readToFirstFrame(gif.get());
    const GifImageDesc& frame = gif->Image;
    // A screen of no size is the frame's own.
    const int width = gif->SWidth > 0 ? gif->SWidth : frame.Left + frame.Width;
    // With no screen height, a frame 20 rows high at top 5 gives 25 rows.
    const int height = gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
    checkPictureSize("GIF", width, height);
    // The frame is checked apart from the screen because the line buffer and the row list are
    // sized from it, and it may be larger than the screen.
    checkPictureSize("GIF", frame.Width, frame.Height);
    if (width == 0 || height == 0 || frame.Width <= 0 || frame.Height <= 0) fail("image has no pixels");
    // An LZW code of at least three bits stands for at most 4,096 pixels:
    // a frame cut short, whatever size it claims, is refused before the
    // picture's memory is had.
    const std::uint64_t left = bytes.size() - std::min(bytes.size(), source.at);
    // With 30 bytes left the bound is 30 * 8 / 3 * 4096 = 327,680 pixels, so a 1000 x 1000 frame
    // is refused.
    if (std::uint64_t(frame.Width) * std::uint64_t(frame.Height) > left * 8 / 3 * 4096) fail("image data cut short");
    // The frame's own colour table takes precedence over the file's shared one.
    const ColorMapObject* colors = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colors || !colors->Colors) fail("no colour table");

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(std::size_t(width) * std::size_t(height), clWhite);
    image.alpha.assign(image.pixels.size(), 0);
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    // An interlaced frame comes in four passes over every 8th, 8th, 4th and 2nd row.
    std::vector<int> rows;
    // The list gives, for each line in stored order, the row it belongs to. An interlaced frame of
    // 10 rows gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    if (frame.Interlace) {
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < frame.Height; y += step) rows.push_back(y);
    } else {
        for (int y = 0; y < frame.Height; ++y) rows.push_back(y);
    }
    for (int y : rows) {
        // The line is decoded even when its row lies off the screen, since the lines come in
        // sequence and the next one follows from it.
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) failWith(gif->Error);
        const int row = frame.Top + y;
        if (row < 0 || row >= height) continue;
        for (int x = 0; x < frame.Width; ++x) {
            const int column = frame.Left + x;
            const int index = line[std::size_t(x)];
            // Skipped pixels keep the transparent white set above; an index past the end of the
            // colour table is treated the same way.
            if (column < 0 || column >= width || index == transparent || index >= colors->ColorCount) continue;
            const GifColorType& c = colors->Colors[index];
            const std::size_t k = std::size_t(row) * std::size_t(width) + std::size_t(column);
            image.pixels[k] = rgb(c.Red, c.Green, c.Blue);
            image.alpha[k] = 255;
        }
    }
    return image;
}
