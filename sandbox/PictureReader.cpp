#include "PictureReader.h"

#include "OpenPicture.h"
#include "PictureError.h"
#include "PictureFile.h"
#include "PictureLoader.h"
#include "ReaderProtocol.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// AddressSanitizer reserves terabytes of address space for its shadow: a
// sanitized build's reader could not start under an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitized = true;
#else
constexpr bool AddressSanitized = false;
#endif
#else
constexpr bool AddressSanitized = false;
#endif

// The wall clock allows a busy machine one second more than the work.
constexpr std::chrono::milliseconds WallClockSlack{1000};
// Of what the child writes to its standard error, the start is enough to
// tell why it stopped.
constexpr std::size_t MostErrorText = 4096;

void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

std::string budgetText(std::size_t bytes) {
    constexpr std::size_t GiB = std::size_t(1) << 30, MiB = std::size_t(1) << 20;
    if (bytes % GiB == 0) return std::to_string(bytes / GiB) + " GiB";
    return std::to_string((bytes + MiB - 1) / MiB) + " MiB";
}

std::string secondsText(std::chrono::milliseconds work) {
    const long long ms = work.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
    char text[32];
    std::snprintf(text, sizeof text, "%.1f seconds", double(ms) / 1000);
    return text;
}

// What the libraries write when an allocation fails just before they stop
// the process: Rust's (librsvg), GLib's, and C++'s uncaught bad_alloc.
bool reportsNoMemory(const std::string& errors) {
    for (const char* sign : {"memory allocation of", "failed to allocate", "bad_alloc", "out of memory", "Cannot allocate memory"})
        if (errors.find(sign) != std::string::npos) return true;
    return false;
}

}  // namespace

PictureReader PictureReader::installed() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path besides = folder / ReaderProgramName;
    const fs::path libexec = folder.parent_path() / "libexec" / "isoparametric" / ReaderProgramName;
    return {access(besides.c_str(), X_OK) == 0 || access(libexec.c_str(), X_OK) != 0 ? besides.string() : libexec.string(), {}};
}

PictureRequest PictureRequest::ofFile(const std::string& path, int viewWidth, int viewHeight) {
    return {fileExtension(path), path, {}, viewWidth, viewHeight};
}

PictureRequest PictureRequest::wholeOf(const std::string& extension, std::span<const std::uint8_t> bytes) {
    return {extension, {}, {bytes.begin(), bytes.end()}, 0, 0, true};
}

PictureOpening::PictureOpening(const PictureReader& reader, PictureRequest request)
    : request_(std::move(request)), budget_(reader.budget) {
    const OpenPictureFormat& format = openPictureFormatOf(request_.extension);  // refused before any file is opened
    format_ = format.name;
    fileSize_ = request_.bytes.size();
    if (!request_.path.empty()) {
        PictureFile::checkIsFile(request_.path);
        struct stat status {};
        if (stat(request_.path.c_str(), &status) == 0) fileSize_ = std::size_t(status.st_size);
    }

    spawn(reader.program);

    // The child reads nothing before its standard input ends, so these
    // limits hold from its first byte of work. The CPU limit stops a child
    // that computes; the address space is a backstop for one allocation
    // larger than any picture, which the polling of step() could miss.
    const auto seconds = rlim_t(std::ceil(double(budget_.work.count()) / 1000));
    const rlimit cpu{seconds, seconds + 1};
    const rlim_t space = rlim_t(2 * budget_.memory + 2 * fileSize_ + (std::size_t(512) << 20));
    const rlimit addressSpace{space, space};
    prlimit(child_, RLIMIT_CPU, &cpu, nullptr);
    if (!AddressSanitized) prlimit(child_, RLIMIT_AS, &addressSpace, nullptr);
    deadline_ = Clock::now() + budget_.work + WallClockSlack;
    feedInput();
}

void PictureOpening::spawn(const std::string& program) {
    // The child's standard input is a socket, so that writing to a child
    // that has stopped fails with EPIPE instead of raising SIGPIPE here.
    int input[2], output[2], errors[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        throw EInvalidGraphic(std::string("Cannot start the picture reader: ") + std::strerror(errno));
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0) {
        const int error = errno;
        close(input[0]);
        close(input[1]);
        throw EInvalidGraphic(std::string("Cannot start the picture reader: ") + std::strerror(error));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[1], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const std::string width = std::to_string(request_.viewWidth), height = std::to_string(request_.viewHeight);
    std::string whole = "--whole";
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    if (request_.whole) {
        arguments.insert(arguments.end(), {whole.data(), request_.extension.data()});
    } else {
        arguments.insert(arguments.end(), {request_.extension.data(), const_cast<char*>(width.c_str()), const_cast<char*>(height.c_str())});
        if (!request_.path.empty()) arguments.push_back(request_.path.data());
    }
    arguments.push_back(nullptr);
    // Decoding in a child also gives back, when it ends, whatever a library
    // keeps: libxml2 under librsvg holds on to the value of every entity an
    // SVG declares, a leak that would grow with each SVG opened in process.
    const int spawned = posix_spawn(&child_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[1]);
    close(output[1]);
    close(errors[1]);
    toChild_ = input[0];
    fromChild_ = output[0];
    errorsFromChild_ = errors[0];
    if (spawned != 0) {
        child_ = -1;
        closeFd(toChild_);
        closeFd(fromChild_);
        closeFd(errorsFromChild_);
        throw EInvalidGraphic("Cannot start the picture reader (" + program + "): " + std::strerror(spawned));
    }
    for (int fd : {toChild_, fromChild_, errorsFromChild_}) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

PictureOpening::~PictureOpening() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    closeFd(toChild_);
    closeFd(fromChild_);
    closeFd(errorsFromChild_);
}

void PictureOpening::feedInput() {
    while (toChild_ >= 0 && fed_ < request_.bytes.size()) {
        const ssize_t n = send(toChild_, request_.bytes.data() + fed_, request_.bytes.size() - fed_, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n < 0) break;  // the child has stopped: its end says why
        fed_ += std::size_t(n);
    }
    closeFd(toChild_);
}

namespace {

// Reads what a non-blocking descriptor holds now, a chunk at a time, and
// closes it at its end. `take` says whether to go on.
template <typename Take>
void drain(int& fd, Take take) {
    std::uint8_t buffer[1 << 16];
    while (fd >= 0) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) return closeFd(fd);
        if (!take(buffer, std::size_t(n))) return;
    }
}

}  // namespace

void PictureOpening::readOutput() {
    const std::size_t most = request_.whole ? wholePictureOutputLimit() : readerOutputLimit(request_.viewWidth, request_.viewHeight);
    bool tooMuch = false;
    drain(fromChild_, [&](const std::uint8_t* bytes, std::size_t n) {
        tooMuch = output_.size() + n > most;
        if (!tooMuch) output_.insert(output_.end(), bytes, bytes + n);
        return !tooMuch;
    });
    if (tooMuch) return stop(format_ + ": the picture reader sent more than a picture");
    drain(errorsFromChild_, [&](const std::uint8_t* bytes, std::size_t n) {
        childErrors_.append(reinterpret_cast<const char*>(bytes), std::min(n, MostErrorText - std::min(MostErrorText, childErrors_.size())));
        return true;
    });
}

std::size_t PictureOpening::residentBytes() const {
    std::ifstream statm("/proc/" + std::to_string(child_) + "/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

std::string PictureOpening::pastBudget(bool memory) const {
    const std::string doing = openPictureFormatOf(request_.extension).drawn ? "drawing" : "decoding";
    return format_ + ": " + doing + " this picture takes more than " +
           (memory ? budgetText(budget_.memory) + " of memory" : secondsText(budget_.work));
}

void PictureOpening::checkBudget() {
    if (residentBytes() > budget_.memory + fileSize_) return stop(pastBudget(true));
    if (Clock::now() > deadline_) return stop(pastBudget(false));
}

void PictureOpening::stop(const std::string& why) {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = -1;
    }
    closeFd(toChild_);
    closeFd(fromChild_);
    closeFd(errorsFromChild_);
    output_.clear();
    state_ = State::Failed;
    error_ = why;
}

void PictureOpening::cancel() {
    if (state_ == State::Working) stop("");
}

void PictureOpening::finish() {
    int status = 0;
    const pid_t ended = waitpid(child_, &status, WNOHANG);
    if (ended == 0) return;  // its output is closed, but it has not ended yet
    child_ = -1;
    const std::string noMemory = pastBudget(true);
    state_ = State::Failed;
    // The polling of step() can miss a peak on a busy machine, and a library
    // that runs out of address space may carry on and draw part of the
    // picture: the reader's own count of its largest resident size decides.
    std::uint64_t peak = 0;
    if (output_.size() >= PeakBytes) std::memcpy(&peak, output_.data(), PeakBytes);
    const std::span<const std::uint8_t> answered = std::span(output_).subspan(std::min(output_.size(), PeakBytes));
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exited && peak > budget_.memory + fileSize_) {
        error_ = noMemory;
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
        error_ = pastBudget(false);
    } else if (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) {
        if (reportsNoMemory(childErrors_)) {
            error_ = noMemory;
        } else {
            const std::string how = WIFSIGNALED(status) ? std::string(strsignal(WTERMSIG(status)))
                                                        : "exit status " + std::to_string(WEXITSTATUS(status));
            error_ = format_ + ": the picture reader stopped unexpectedly (" + how + ")";
        }
    } else if (std::optional<ReaderAnswer> answer = readerAnswerOf(answered, request_.whole ? 0 : request_.viewWidth,
                                                                   request_.whole ? 0 : request_.viewHeight)) {
        if (answer->picture) {
            picture_ = std::move(answer->picture);
            state_ = State::Opened;
        } else {
            error_ = answer->outOfMemory ? noMemory : answer->error;
        }
    } else {
        error_ = format_ + ": the picture reader gave no picture";
    }
    output_.clear();
}

PictureOpening::State PictureOpening::step() {
    if (state_ != State::Working) return state_;
    feedInput();
    readOutput();
    if (state_ != State::Working) return state_;
    if (fromChild_ < 0) finish();
    if (state_ == State::Working) checkBudget();
    return state_;
}

DecodedImage PictureOpening::takeWholePicture() {
    DecodedImage picture = std::move(*picture_);
    picture_.reset();
    return picture;
}

PixelBuffer PictureOpening::takePicture() {
    DecodedImage picture = takeWholePicture();
    return PixelBuffer(picture.width, picture.height, std::move(picture.pixels));
}

void PictureOpening::wait() {
    while (step() == State::Working) {
        pollfd fd{fromChild_, POLLIN, 0};
        poll(&fd, fromChild_ >= 0 ? 1 : 0, 10);
    }
    if (state_ == State::Failed) throw EInvalidGraphic(error_);
}

PixelBuffer openPictureInChild(const PictureReader& reader, PictureRequest request) {
    PictureOpening opening(reader, std::move(request));
    opening.wait();
    return opening.takePicture();
}

DecodedImage decodeWholePictureInChild(const PictureReader& reader, const std::string& extension,
                                       std::span<const std::uint8_t> bytes) {
    PictureOpening opening(reader, PictureRequest::wholeOf(extension, bytes));
    opening.wait();
    return opening.takeWholePicture();
}
