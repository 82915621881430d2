#include "PictureFile.h"

#include "PictureError.h"
#include "WholeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

[[noreturn]] void cannotOpen(const std::string& path, const std::string& why) {
    throw EInvalidGraphic("Cannot open file \"" + path + "\": " + why);
}

// Only a regular file holds a picture. Opening a named pipe would wait for a
// writer and reading a device may never end, so both are refused before
// anything is opened.
void checkRegularFile(const std::string& path, const struct stat& status) {
    if (const char* kind = nonFileKind(status)) cannotOpen(path, std::string("it is ") + kind + ", not a file");
}

// Reading a page of a mapped file past its end, once the file has shrunk,
// raises SIGBUS. The handler puts a page of zeros in its place and marks the
// mapping, so that the read goes on and the load fails cleanly afterwards.
// The slots are what the handler may look at: plain atomics, no locks.
struct MappingSlot {
    std::atomic<std::uintptr_t> begin{0}, end{0};
    std::atomic<bool> lost{false};
};
constexpr int SlotCount = 8;
MappingSlot slots[SlotCount];
std::uintptr_t pageSize = 4096;
struct sigaction previousBusHandler;

void onBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (MappingSlot& slot : slots) {
        if (address < slot.begin.load() || address >= slot.end.load()) continue;
        void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
        if (mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            slot.lost = true;
            return;
        }
    }
    // Not one of ours: what would have happened without this handler.
    if (previousBusHandler.sa_flags & SA_SIGINFO) {
        previousBusHandler.sa_sigaction(signal, info, context);
    } else if (previousBusHandler.sa_handler != SIG_DFL && previousBusHandler.sa_handler != SIG_IGN) {
        previousBusHandler.sa_handler(signal);
    } else {
        ::signal(SIGBUS, SIG_DFL);  // the faulting read runs again and ends the program
    }
}

void installBusHandlerOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &previousBusHandler);
    });
}

}  // namespace

void PictureFile::checkIsFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) cannotOpen(path, std::strerror(errno));
    checkRegularFile(path, status);
}

PictureFile::PictureFile(const std::string& path) : path_(path) {
    checkIsFile(path);
    struct stat status {};
    // Not blocking, in case the path was swapped for a pipe since it was looked at.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) cannotOpen(path, std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    if (fstat(fd, &status) != 0) cannotOpen(path, std::strerror(errno));
    checkRegularFile(path, status);
    if (std::uintmax_t(status.st_size) > MaxFileSize) throw EInvalidGraphic("File \"" + path + "\" is too large");
    size_ = std::size_t(status.st_size);
    if (size_ < SmallestMapped) {
        readSmallFile(fd);
        return;
    }

    installBusHandlerOnce();
    for (int k = 0; k < SlotCount && slot_ < 0; ++k) {
        std::uintptr_t free = 0;
        if (slots[k].begin.compare_exchange_strong(free, 1)) slot_ = k;  // claimed; not yet a range
    }
    if (slot_ < 0) throw EInvalidGraphic("Cannot read file \"" + path + "\": too many files are being read at once");
    void* data = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) {
        const int error = errno;
        slots[slot_].begin = 0;
        throw EInvalidGraphic("Cannot read file \"" + path + "\": " + std::strerror(error));
    }
    data_ = static_cast<const std::uint8_t*>(data);
    madvise(data, size_, MADV_SEQUENTIAL);  // advice only: decoders read from the start on
    MappingSlot& slot = slots[slot_];
    slot.lost = false;
    slot.end = reinterpret_cast<std::uintptr_t>(data_) + size_;
    slot.begin = reinterpret_cast<std::uintptr_t>(data_);
}

void PictureFile::readSmallFile(int fd) {
    copy_.reset(new std::uint8_t[size_]);  // not zeroed: it is read over at once
    std::size_t done = 0;
    while (done < size_) {
        const ssize_t n = read(fd, copy_.get() + done, size_ - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EInvalidGraphic("Cannot read file \"" + path_ + "\": " + std::strerror(errno));
        if (n == 0) break;  // the file shrank while it was read
        done += std::size_t(n);
    }
    size_ = done;
    data_ = copy_.get();
}

PictureFile::~PictureFile() {
    if (slot_ < 0) return;
    MappingSlot& slot = slots[slot_];
    slot.end = 0;
    munmap(const_cast<std::uint8_t*>(data_), size_);
    slot.begin = 0;
}

void PictureFile::release(std::size_t offset) const {
    if (slot_ < 0) return;
    const std::size_t whole = std::min(offset, size_) / pageSize * pageSize;
    if (whole > 0) madvise(const_cast<std::uint8_t*>(data_), whole, MADV_DONTNEED);
}

void PictureFile::checkUnchanged() const {
    if (slot_ >= 0 && slots[slot_].lost)
        throw EInvalidGraphic("Cannot read file \"" + path_ + "\": it got shorter while it was read");
}
