#pragma once

#include "ScratchFolder.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A 1 MB tmpfs in the scratch folder, holding `old.txt` and then filled to
// the last byte, so that any further write fails as a full disk's does.
// Mounting needs root's CAP_SYS_ADMIN; `skipReason` says why it failed.
class FullDisk {
public:
    static constexpr const char* OldText = "the old file, which a failed save must leave as it was\n";

    FullDisk() : folder_(scratchPath("full-disk")) {
        std::filesystem::create_directories(folder_);
        if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") != 0) {
            skipReason = "cannot mount a 1 MB tmpfs (" + std::string(std::strerror(errno)) + ")";
            return;
        }
        mounted_ = true;
        std::ofstream(oldFile()) << OldText;
        // Page by page, then byte by byte, until nothing more fits.
        std::ofstream filler(folder_ + "/filler", std::ios::binary);
        const std::vector<char> page(4096, 'x');
        while (filler.write(page.data(), std::streamsize(page.size())) && filler.flush()) {
        }
        filler.clear();
        while (filler.put('x') && filler.flush()) {
        }
    }
    ~FullDisk() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    std::string oldFile() const { return folder_ + "/old.txt"; }
    std::string folder() const { return folder_; }
    std::string skipReason;

private:
    std::string folder_;
    bool mounted_ = false;
};
