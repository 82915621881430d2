#pragma once

// Pictures from outside decoded in a child process under a budget. A
// decoding library cannot be stopped from the inside: a hostile SVG or JPEG
// can keep it busy for minutes or have it take gigabytes. The child
// (isoparametric-picture) reads the one file it is handed, or bytes on its
// standard input, and hands back the reference view's fitted bitmap; the
// parent stops it past the budget, and the program goes on whatever the
// child does. No Qt: the window waits on fd() and calls step().

#include "DecodedImage.h"
#include "PixelBuffer.h"

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What one picture may take. The memory is the child's resident memory
// beyond the file's own bytes.
struct PictureBudget {
    std::chrono::milliseconds work{3000};
    std::size_t memory = std::size_t(1) << 30;
};

// The child's program and its budget.
struct PictureReader {
    std::string program;
    PictureBudget budget;

    // The program installed with this one: beside its executable (the
    // build tree), else in ../libexec/isoparametric.
    static PictureReader installed();
};

// A picture to open: the file where it lies, or bytes whose format the
// extension names (a pasted picture, the one inside an element file).
// Fitted to a view of the given size, or, when `whole`, decoded as it is
// with its transparency.
struct PictureRequest {
    std::string extension;
    std::string path;
    std::vector<std::uint8_t> bytes;
    int viewWidth = 0, viewHeight = 0;
    bool whole = false;

    static PictureRequest ofFile(const std::string& path, int viewWidth, int viewHeight);
    static PictureRequest wholeOf(const std::string& extension, std::span<const std::uint8_t> bytes);
};

// One picture being opened by a child. Starting it refuses at once what
// needs no child (an unknown extension, a path that names no file) with the
// same EInvalidGraphic that opening in process gives.
class PictureOpening {
public:
    PictureOpening(const PictureReader& reader, PictureRequest request);
    // Ends the child if it is still at work.
    ~PictureOpening();
    PictureOpening(const PictureOpening&) = delete;
    PictureOpening& operator=(const PictureOpening&) = delete;

    enum class State { Working, Opened, Failed };
    // Takes what the child has written, feeds it what it still has to
    // read, and holds it to the budget. Never blocks.
    State step();
    State state() const { return state_; }
    // The descriptor to wait on for the child's next output.
    int fd() const { return fromChild_; }
    // When Opened: the fitted bitmap, or the whole picture, once.
    PixelBuffer takePicture();
    DecodedImage takeWholePicture();
    // When Failed: why, in the words of the message box.
    const std::string& error() const { return error_; }
    // Ends the child at once; the opening fails with no message.
    void cancel();

    // Steps until the child is done, waiting on it between steps; throws
    // EInvalidGraphic when it failed.
    void wait();

private:
    // Starts the child with its three streams; throws EInvalidGraphic when it cannot.
    void spawn(const std::string& program);
    void readOutput();
    void feedInput();
    void checkBudget();
    void finish();
    void stop(const std::string& why);
    // "SVG: drawing this picture takes more than …", of memory or of time.
    std::string pastBudget(bool memory) const;
    std::size_t residentBytes() const;

    PictureRequest request_;
    PictureBudget budget_;
    std::string format_;  // the format's name, for the messages
    pid_t child_ = -1;
    int toChild_ = -1, fromChild_ = -1, errorsFromChild_ = -1;
    std::size_t fed_ = 0;
    std::size_t fileSize_ = 0;
    std::vector<std::uint8_t> output_;
    std::string childErrors_;
    std::chrono::steady_clock::time_point deadline_;
    State state_ = State::Working;
    std::string error_;
    std::optional<DecodedImage> picture_;
};

// Opens the picture in a child and waits for it.
PixelBuffer openPictureInChild(const PictureReader& reader, PictureRequest request);
DecodedImage decodeWholePictureInChild(const PictureReader& reader, const std::string& extension,
                                       std::span<const std::uint8_t> bytes);
