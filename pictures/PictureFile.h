#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// A picture file's bytes. A large file is mapped read-only where it lies,
// so that even the largest picture is decoded without being copied first; a
// small one is read into memory, which costs less than mapping it. Only a
// regular file of at most MaxFileSize bytes is read. Should a mapped file
// shrink while it is read, its lost part reads as zeros rather than ending
// the program, and checkUnchanged() reports it.
class PictureFile {
public:
    // The largest file read: more than any picture within the size limits
    // needs (64 megapixels at 16 bits a channel with alpha is 512 MB).
    static constexpr std::uintmax_t MaxFileSize = 1ULL << 30;
    // Files from this size on are mapped.
    static constexpr std::size_t SmallestMapped = std::size_t(1) << 20;

    // Throws EInvalidGraphic naming the path when the file cannot be opened,
    // is not a regular file, or is too large.
    explicit PictureFile(const std::string& path);
    // Throws as the constructor does when the path names no regular file (a
    // folder, a pipe, a device, or nothing at all), and opens nothing.
    static void checkIsFile(const std::string& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

    // Gives back the memory of the mapped pages wholly before `offset`;
    // reading them again reads the file again.
    void release(std::size_t offset) const;

    // Throws EInvalidGraphic when part of the file went missing while it
    // was mapped, so that what was read of it cannot be trusted.
    void checkUnchanged() const;

private:
    void readSmallFile(int fd);

    std::string path_;
    std::unique_ptr<std::uint8_t[]> copy_;  // a small file's bytes
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    int slot_ = -1;  // where the bus-error handler finds a mapping
};
