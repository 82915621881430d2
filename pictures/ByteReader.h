/*
 * Decodes little-endian numbers and byte runs from a span held in memory, moving one position
 * forward as it goes. The reads, skip and take go through one bounds check before they touch a
 * byte or move, so a failed call leaves the position where it was. The reader holds a view, not a
 * copy: the bytes must outlive both it and the spans it hands out.
 */
#pragma once

#include "PictureError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A cursor over a file's bytes that never reads past them: every read checks
// what is left and fails with "<format>: file truncated" when it is short.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, std::string format)
        : bytes_(bytes), format_(std::move(format)) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    // An offset equal to the size is allowed and leaves nothing to read. Keeping the position
    // within the size is what stops remaining() from wrapping round.
    void seek(std::size_t offset) {
        if (offset > bytes_.size()) fail("file truncated");
        position_ = offset;
    }
    void skip(std::size_t count) {
        need(count);
        position_ += count;
    }
    std::span<const std::uint8_t> take(std::size_t count) {
        need(count);
        auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

    std::span<const std::uint8_t> whole() const { return bytes_; }
    const std::string& format() const { return format_; }

    std::uint8_t u8() {
        need(1);
        return bytes_[position_++];
    }
    std::uint16_t u16() {  // little-endian, as every format here stores them
        need(2);
        std::uint16_t v = std::uint16_t(bytes_[position_] | (bytes_[position_ + 1] << 8));
        position_ += 2;
        return v;
    }
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would
    // reach the sign bit.
    std::uint32_t u32() {
        need(4);
        std::uint32_t v = std::uint32_t(bytes_[position_]) | (std::uint32_t(bytes_[position_ + 1]) << 8) |
                          (std::uint32_t(bytes_[position_ + 2]) << 16) | (std::uint32_t(bytes_[position_ + 3]) << 24);
        position_ += 4;
        return v;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }

    [[noreturn]] void fail(const std::string& what) const { throw EInvalidGraphic(format_ + ": " + what); }

private:
    // Comparing with what is left, rather than adding count to the position, cannot overflow
    // however large the count.
    void need(std::size_t count) const {
        if (count > remaining()) fail("file truncated");
    }

    std::span<const std::uint8_t> bytes_;
    std::string format_;
    std::size_t position_ = 0;
};
