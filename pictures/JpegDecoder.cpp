#include "JpegDecoder.h"

#include "PictureError.h"

#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <string>
#include <vector>

namespace {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the decoder, which turns the message into our error.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failJump(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (info->err->msg_code == JERR_NO_BACKING_STORE && info->is_decompressor) {
        // libjpeg's words for a progressive picture whose coefficients do
        // not fit in the memory it is allowed.
        const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
        std::snprintf(errors->message, JMSG_LENGTH_MAX, "progressive picture too large to decode (%u \u00D7 %u)", decompress->image_width,
                      decompress->image_height);
    } else {
        (*info->err->format_message)(info, errors->message);
    }
    std::longjmp(errors->back, 1);
}

// Warnings are kept quiet, but those that mean the data ended early are
// errors: libjpeg would fill the rest of the picture with grey.
void onMessage(j_common_ptr info, int level) {
    if (level == -1 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) failJump(info);
}

// A progressive file of a few kilobytes can hold thousands of scans, each a
// pass over the whole picture; real encoders write about ten. Both the
// count and the work of the scans read so far, a pass over every pixel
// each, are bounded as the scans arrive: 2^31 pixel passes is 32 scans of
// the largest picture (64 megapixels), or the 256 scans of a picture of
// 8 megapixels.
constexpr int MostScans = 256;
// The most pixels decoded, before scaling: four times the largest picture
// kept, so that a 16,384-pixel square photo still opens at an eighth.
constexpr unsigned long long MostDecodedPixels = 4ULL * MaxPicturePixels;
constexpr unsigned long long MostScanWork = 1ULL << 31;
void watchScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    const unsigned long long pixels = static_cast<unsigned long long>(decompress->image_width) * decompress->image_height;
    const auto scans = static_cast<unsigned long long>(std::max(decompress->input_scan_number, 0));
    if (decompress->input_scan_number > MostScans) {
        std::snprintf(errors->message, JMSG_LENGTH_MAX, "more than %d scans", MostScans);
        std::longjmp(errors->back, 1);
    }
    if (scans * pixels > MostScanWork) {
        std::snprintf(errors->message, JMSG_LENGTH_MAX, "too much work in the scans of a picture this large (%llu scans of %u \u00D7 %u)", scans,
                      decompress->image_width, decompress->image_height);
        std::longjmp(errors->back, 1);
    }
}

// The largest M in M/8 is 8 (no scaling); the smallest that keeps the longer side long enough wins.
unsigned scaleEighths(unsigned width, unsigned height, int longerSideAtLeast) {
    if (longerSideAtLeast <= 0) return 8;
    const unsigned longer = std::max(width, height);
    for (unsigned m = 1; m < 8; ++m)
        if ((longer * m + 7) / 8 >= unsigned(longerSideAtLeast)) return m;
    return 8;
}

// A decoded row as the program's pixels: RGB, or CMYK as Adobe's files
// store it, inverted, each ink times the black.
void toPixels(const std::uint8_t* row, int width, int components, bool cmyk, TColor* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = &row[std::size_t(x) * std::size_t(components)];
        if (!cmyk) {
            out[x] = rgb(p[0], p[1], p[2]);
            continue;
        }
        auto ink = [k = p[3]](std::uint8_t c) { return std::uint8_t((c * k + 127) / 255); };
        out[x] = rgb(ink(p[0]), ink(p[1]), ink(p[2]));
    }
}

// Every block of the picture is decoded, whatever the scale it is output
// at, and a few bytes of arithmetic or progressive code can stand for
// millions of empty blocks: past the bound, `message` says so.
bool tooLargeToDecode(const jpeg_decompress_struct& info, char* message) {
    if (static_cast<unsigned long long>(info.image_width) * info.image_height <= MostDecodedPixels) return false;
    std::snprintf(message, JMSG_LENGTH_MAX, "%spicture too large to decode (%u \u00D7 %u)", info.progressive_mode ? "progressive " : "",
                  info.image_width, info.image_height);
    return true;
}

}  // namespace

DecodedImage decodeJpeg(std::span<const std::uint8_t> bytes, int longerSideAtLeast) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failJump;
    errors.manager.emit_message = onMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = watchScans;
    // What is filled in after setjmp lives on the heap, where a jump back
    // finds it as it was left; libjpeg's own memory goes with
    // jpeg_destroy_decompress.
    auto image = std::make_unique<DecodedImage>();
    auto row = std::make_unique<std::vector<std::uint8_t>>();
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        throw EInvalidGraphic(std::string("JPEG: ") + errors.message);
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    // Working memory past this fails instead of being had: the coefficients
    // of a progressive picture are kept whole.
    info.mem->max_memory_to_use = 512L * 1024 * 1024;
    if (bytes.empty()) ERREXIT(&info, JERR_INPUT_EMPTY);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (tooLargeToDecode(info, errors.message)) std::longjmp(errors.back, 1);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    info.scale_num = scaleEighths(info.image_width, info.image_height, longerSideAtLeast);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
    try {
        checkPictureSize("JPEG", info.output_width, info.output_height);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    jpeg_start_decompress(&info);
    image->width = int(info.output_width);
    image->height = int(info.output_height);
    image->pixels.resize(std::size_t(image->width) * std::size_t(image->height));
    row->resize(std::size_t(image->width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row->data()};
        const std::size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, rows, 1) != 1) ERREXIT(&info, JERR_INPUT_EOF);
        toPixels(row->data(), image->width, info.output_components, cmyk, image->pixels.data() + y * std::size_t(image->width));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return std::move(*image);
}
