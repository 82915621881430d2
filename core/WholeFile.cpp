#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

[[noreturn]] void fail(int error) { throw WriteFailure(std::strerror(error)); }

// The folder a file lies in, and its name there.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a link leads to, so that the link stays and its file is replaced.
std::string followedPath(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    if (real) return real.get();
    // A link to a file not yet made: the file is made where it points.
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0) fail(errno);
    const std::string to(target, std::size_t(length));
    return to.front() == '/' ? to : folderOf(path) + "/" + to;
}

// Whether the path is a regular file; fails unless it is one or nothing at all.
bool checkReplaceable(const std::string& path, struct stat& status) {
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) fail(errno);
        return false;
    }
    if (const char* kind = nonFileKind(status)) throw WriteFailure(std::string("it is ") + kind + ", not a file");
    return true;
}

// The new file beside the one it replaces, under a name no other writer
// takes; removed again unless it was renamed into place.
class PartFile {
public:
    explicit PartFile(const std::string& beside) {
        static std::atomic<unsigned> counter{0};
        const std::string stem = folderOf(beside) + "/." + nameOf(beside) + "." + std::to_string(getpid()) + ".";
        do {
            path_ = stem + std::to_string(counter++) + ".part";
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        } while (fd_ < 0 && errno == EEXIST);
        if (fd_ < 0) fail(errno);
    }
    ~PartFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!placed_) unlink(path_.c_str());
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    int fd() const { return fd_; }
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(errno);
    }
    void renameOnto(const std::string& path) {
        if (rename(path_.c_str(), path.c_str()) != 0) fail(errno);
        placed_ = true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool placed_ = false;
};

void writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail(errno);
        // A write that takes nothing would loop for ever; the disk is full.
        if (written == 0) fail(ENOSPC);
        bytes = bytes.subspan(std::size_t(written));
    }
}

}  // namespace

const char* nonFileKind(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return nullptr;
    return S_ISDIR(status.st_mode)                              ? "a folder"
           : S_ISFIFO(status.st_mode)                           ? "a named pipe"
           : S_ISSOCK(status.st_mode)                           ? "a socket"
           : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                                                                : "not a regular file";
}

void writeWholeFile(const std::string& given, std::span<const std::uint8_t> bytes) {
    const std::string path = followedPath(given);
    struct stat old {};
    const bool exists = checkReplaceable(path, old);
    PartFile part(path);
    // The new file keeps the old one's permissions, as an edit in place would.
    if (exists && fchmod(part.fd(), old.st_mode & 07777) != 0) fail(errno);
    writeAll(part.fd(), bytes);
    if (fsync(part.fd()) != 0) fail(errno);
    part.close();
    // Looked at once more: something else may have been put there meanwhile.
    checkReplaceable(path, old);
    part.renameOnto(path);
    // The rename itself onto the disk; the file is whole already should this fail.
    const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
}

void checkReplaceable(const std::string& path) {
    struct stat status {};
    checkReplaceable(followedPath(path), status);
}

bool isSameFile(const std::string& first, const std::string& second) {
    struct stat a {}, b {};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
