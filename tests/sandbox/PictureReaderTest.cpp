// The picture reader in its child process: hostile pictures refused within
// the budget, a good picture handed back exactly, Cancel, a reader that
// crashes, and SVGs that point outside their folder.

#include "OpenPicture.h"
#include "PictureError.h"
#include "PictureReader.h"
#include "ReaderProtocol.h"
#include "support/HostilePictures.h"
#include "support/PictureWriters.h"
#include "support/ScratchFolder.h"
#include "support/TestPictureReader.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Outcome {
    PictureOpening::State state;
    std::string error;
    std::chrono::duration<double> took;
};

Outcome opened(const PictureReader& reader, PictureRequest request) {
    const auto start = Clock::now();
    PictureOpening opening(reader, std::move(request));
    try {
        opening.wait();
    } catch (const EInvalidGraphic&) {
    }
    return {opening.state(), opening.error(), Clock::now() - start};
}

PictureRequest fileRequest(const HostilePicture& picture) {
    return PictureRequest::ofFile(writeScratchFile(picture.name, picture.bytes), 400, 400);
}

// Each is refused within five seconds, with its format named, for the reason
// it fails; those that only take long or take much say which of the two.
TEST(PictureReaderTest, HostilePicturesAreRefusedWithinTheBudget) {
    const struct {
        const char* name;
        const char* error;  // the start of the message, or empty for "too long or too large"
    } expected[] = {
        {"nested-entities.svg", "SVG: cannot read the drawing: XML parse error"},
        {"quadratic-uses.svg", ""},
        {"filter-chain.svg", ""},
        // A segmentation fault, or AddressSanitizer's report of the stack overflow.
        {"deep-uses.svg", "SVG: the picture reader stopped unexpectedly ("},
        {"uses-of-large-group.svg", ""},
        {"million-elements.svg", ""},
        {"text-literals.svg", ""},
        {"progressive-256-scans.jpg", "JPEG: too much work in the scans of a picture this large"},
        {"progressive-300-scans.jpg", "JPEG: too much work in the scans of a picture this large"},
    };
    const std::vector<HostilePicture> pictures = hostilePictures();
    ASSERT_EQ(pictures.size(), std::size(expected));
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        SCOPED_TRACE(pictures[k].name);
        ASSERT_EQ(pictures[k].name, expected[k].name);
        const Outcome outcome = opened(testPictureReader(), fileRequest(pictures[k]));
        EXPECT_EQ(outcome.state, PictureOpening::State::Failed) << outcome.took.count();
        EXPECT_LT(outcome.took.count(), 5.0);
        const std::string format = pictures[k].name.ends_with(".svg") ? "SVG: " : "JPEG: ";
        if (*expected[k].error) {
            EXPECT_EQ(outcome.error.substr(0, std::strlen(expected[k].error)), expected[k].error) << outcome.error;
        } else {
            const std::string verb = format == "SVG: " ? "drawing" : "decoding";
            EXPECT_TRUE(outcome.error == format + verb + " this picture takes more than 3 seconds" ||
                        outcome.error == format + verb + " this picture takes more than 1 GiB of memory")
                << outcome.error;
        }
    }
    // The largest child this process waited for: never near 1.5 GB.
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss, 1200L * 1024) << "KB";
}

TEST(PictureReaderTest, ThePictureComesBackAsTheProgramFitsItFromAFileOrFromBytes) {
    const RgbaPicture picture = pictureOf(37, 23, [](int x, int y) { return std::array{x * 6, y * 11, (x ^ y) * 4, 255 - x}; });
    const std::vector<std::uint8_t> png = pngBytes(picture);
    const PixelBuffer inProcess = openPictureBytes("png", png, 400, 400);
    for (bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "file" : "bytes");
        PictureRequest request = fromFile ? PictureRequest::ofFile(writeScratchFile("good.png", png), 400, 400)
                                          : PictureRequest{"png", {}, png, 400, 400};
        const PixelBuffer read = openPictureInChild(testPictureReader(), request);
        ASSERT_EQ(read.width(), 400);
        ASSERT_EQ(read.height(), 400);
        EXPECT_EQ(read.pixels(), inProcess.pixels());
    }
}

// The picture inside an element file comes back whole: its own size, every
// pixel and its alpha as the test wrote them, and held to the budget too.
TEST(PictureReaderTest, AWholePictureComesBackWithItsTransparency) {
    const RgbaPicture picture = pictureOf(29, 17, [](int x, int y) { return std::array{x * 8, y * 15, 255 - x * 8, (x * 9 + y) % 256}; });
    const DecodedImage read = decodeWholePictureInChild(testPictureReader(), "png", pngBytes(picture));
    ASSERT_EQ(read.width, 29);
    ASSERT_EQ(read.height, 17);
    ASSERT_EQ(read.alpha.size(), std::size_t(29 * 17));
    for (std::size_t k = 0; k < read.alpha.size(); ++k) {
        const std::uint8_t* rgba = &picture.rgba[4 * k];
        ASSERT_EQ(read.pixels[k], TColor(rgba[0] | rgba[1] << 8 | rgba[2] << 16)) << k;
        ASSERT_EQ(read.alpha[k], rgba[3]) << k;
    }

    PictureReader reader = testPictureReader();
    reader.budget.memory = std::size_t(32) << 20;
    const RgbaPicture large = pictureOf(3000, 3000, [](int x, int y) { return std::array{x % 256, y % 256, 0, 255}; });
    const Outcome big = opened(reader, PictureRequest::wholeOf("png", pngBytes(large)));
    EXPECT_EQ(big.error, "PNG: decoding this picture takes more than 32 MiB of memory");
}

// An answer that is not what was asked for is no picture, whatever the reader wrote.
TEST(PictureReaderTest, MalformedAnswersAreRefused) {
    auto answer = [](char kind, std::int32_t width, std::int32_t height, std::size_t rest) {
        std::vector<std::uint8_t> bytes(9 + rest);
        bytes[0] = std::uint8_t(kind);
        std::memcpy(&bytes[1], &width, 4);
        std::memcpy(&bytes[5], &height, 4);
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int viewWidth, viewHeight;  // 0 x 0 asks for a whole picture
    } cases[] = {
        {"nothing", {}, 2, 2},
        {"a bitmap one pixel short", answer('P', 2, 2, 15), 2, 2},
        {"a bitmap for another view", answer('P', 2, 1, 8), 2, 2},
        {"a whole picture where a bitmap was asked for", answer('D', 2, 2, 1 + 16), 2, 2},
        {"a bitmap where a whole picture was asked for", answer('P', 2, 2, 16), 0, 0},
        {"a whole picture of no pixels", answer('D', 0, 5, 1), 0, 0},
        {"a whole picture past the largest side", answer('D', 20000, 1, 1 + 80000), 0, 0},
        {"a whole picture with alpha cut short", [&] { auto b = answer('D', 2, 1, 1 + 8 + 1); b[9] = 1; return b; }(), 0, 0},
        {"an alpha flag that is no flag", [&] { auto b = answer('D', 1, 1, 1 + 4); b[9] = 7; return b; }(), 0, 0},
        {"an unknown kind", answer('X', 2, 2, 16), 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(readerAnswerOf(c.bytes, c.viewWidth, c.viewHeight));
    }
    std::vector<std::uint8_t> good = answer('D', 2, 1, 1 + 8 + 2);
    good[9] = 1;
    good[19] = 77;
    const std::optional<ReaderAnswer> read = readerAnswerOf(good, 0, 0);
    ASSERT_TRUE(read && read->picture);
    EXPECT_EQ(read->picture->alpha, (std::vector<std::uint8_t>{0, 77}));
}

// What needs no child is refused before one starts, as in process.
TEST(PictureReaderTest, UnknownExtensionsAndFoldersAreRefusedAtOnce) {
    try {
        PictureOpening(testPictureReader(), PictureRequest::ofFile(scratchPath("picture.xyz"), 400, 400));
        FAIL();
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "Unknown picture file extension (.xyz)");
    }
    std::filesystem::create_directories(scratchPath("folder.png"));
    try {
        PictureOpening(testPictureReader(), PictureRequest::ofFile(scratchPath("folder.png"), 400, 400));
        FAIL();
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(std::string(e.what()).find("it is a folder, not a file"), std::string::npos) << e.what();
    }
}

// Budgets smaller than the test's pictures need, so that each limit is met for sure.
TEST(PictureReaderTest, EachLimitNamesItself) {
    PictureReader reader = testPictureReader();
    reader.budget.work = 500ms;
    const Outcome slow = opened(reader, fileRequest(hostilePictures().at(2)));
    reader.budget = {};
    reader.budget.memory = std::size_t(32) << 20;
    EXPECT_EQ(slow.error, "SVG: drawing this picture takes more than 0.5 seconds");
    const RgbaPicture large = pictureOf(3000, 3000, [](int x, int y) { return std::array{x % 256, y % 256, 0, 255}; });
    const Outcome big = opened(reader, PictureRequest::ofFile(writeScratchFile("large.png", pngBytes(large)), 400, 400));
    EXPECT_EQ(big.error, "PNG: decoding this picture takes more than 32 MiB of memory");
}

// A reader whose memory passed the budget while nobody looked is refused
// all the same: the kernel counts its largest resident size. Here the
// parent takes no look at all until the reader has answered and ended.
TEST(PictureReaderTest, APeakOfMemoryNobodySawIsRefused) {
    const std::string png = writeScratchFile("small.png", pngBytes(pictureOf(2, 2, [](int, int) { return std::array{1, 2, 3, 255}; })));
    for (const std::size_t budget : {std::size_t(32) << 20, std::size_t(1) << 30}) {
        PictureOpening opening({GREEDY_READER, {std::chrono::milliseconds(3000), budget}}, PictureRequest::ofFile(png, 400, 400));
        std::this_thread::sleep_for(500ms);
        try {
            opening.wait();
        } catch (const EInvalidGraphic&) {
        }
        if (budget == std::size_t(1) << 30) {
            EXPECT_EQ(opening.state(), PictureOpening::State::Opened) << opening.error();
        } else {
            EXPECT_EQ(opening.error(), "PNG: decoding this picture takes more than 32 MiB of memory");
        }
    }
}

// The program's own memory is not the reader's: after the program has held
// more than the budget itself (a large picture in its history), a small
// picture still opens. A child started by vfork takes on the parent's
// largest resident size in the kernel's count, so that count is not used.
TEST(PictureReaderTest, TheProgramsOwnMemoryIsNotCountedAgainstTheReader) {
    const std::size_t held = std::size_t(384) << 20;
    void* large = mmap(nullptr, held, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    ASSERT_NE(large, MAP_FAILED);
    munmap(large, held);
    PictureReader reader = testPictureReader();
    reader.budget.memory = std::size_t(256) << 20;
    const std::vector<std::uint8_t> png = pngBytes(pictureOf(8, 8, [](int x, int y) { return std::array{x * 30, y * 30, 0, 255}; }));
    const Outcome small = opened(reader, PictureRequest{"png", {}, png, 400, 400});
    EXPECT_EQ(small.state, PictureOpening::State::Opened) << small.error;
}

TEST(PictureReaderTest, CancelEndsTheReaderAtOnce) {
    PictureOpening opening(testPictureReader(), fileRequest(hostilePictures().at(2)));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(opening.step(), PictureOpening::State::Working);
    const auto start = Clock::now();
    opening.cancel();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 0.5);
    EXPECT_EQ(opening.state(), PictureOpening::State::Failed);
    EXPECT_EQ(opening.error(), "");
}

TEST(PictureReaderTest, AReaderThatCrashesOrIsMissingGivesAMessage) {
    const std::string png = writeScratchFile("small.png", pngBytes(pictureOf(2, 2, [](int, int) { return std::array{1, 2, 3, 255}; })));
    const Outcome crashed = opened({ABORTING_READER, {}}, PictureRequest::ofFile(png, 400, 400));
    EXPECT_EQ(crashed.error, "PNG: the picture reader stopped unexpectedly (Aborted)");
    try {
        openPictureInChild({scratchPath("no-such-reader"), {}}, PictureRequest::ofFile(png, 400, 400));
        FAIL();
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 34), "Cannot start the picture reader (/") << e.what();
    }
}

// The reader run under strace, which records every file it opens or looks
// at: an SVG's references outside its folder, in each form, read nothing.
TEST(PictureReaderTest, SvgsPointingOutsideTheirFolderOpenNothingOutsideIt) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const std::filesystem::path outside = scratchFolder() / "outside";
    std::filesystem::create_directories(outside);
    const std::string secret = (outside / "secret.png").string();
    writeScratchFile("outside/secret.png", pngBytes(pictureOf(4, 4, [](int, int) { return std::array{0, 255, 0, 255}; })));
    writeScratchFile("outside/secret.svg", std::vector<std::uint8_t>{'<', 's', 'v', 'g', '/', '>'});
    std::filesystem::create_directories(scratchFolder() / "inside");
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "xmlns:xi=\"http://www.w3.org/2001/XInclude\" width=\"40\" height=\"40\">"
        "<image width=\"10\" height=\"10\" xlink:href=\"../outside/secret.png\"/>"
        "<image width=\"10\" height=\"10\" href=\"" + secret + "\"/>"
        "<image width=\"10\" height=\"10\" href=\"file://" + secret + "\"/>"
        "<use href=\"../outside/secret.svg#a\"/>"
        "<xi:include href=\"../outside/secret.svg\" parse=\"xml\"/>"
        "<style>@import url(\"../outside/secret.css\");</style></svg>";
    const std::string path = writeScratchFile("inside/pointing.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
    const std::string log = scratchPath("strace.log");
    const std::string wrapper = scratchPath("traced-reader.sh");
    // LeakSanitizer cannot run under ptrace: a sanitized reader is traced without it.
    std::ofstream(wrapper) << "#!/bin/sh\nASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" exec strace -f -qq -e trace=%file -o '" << log << "' '" << PICTURE_READER << "' \"$@\"\n";
    std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);

    const PixelBuffer read = openPictureInChild({wrapper, {}}, PictureRequest::ofFile(path, 400, 400));
    EXPECT_EQ(read.width(), 400);
    std::stringstream trace;
    trace << std::ifstream(log).rdbuf();
    ASSERT_NE(trace.str().find("pointing.svg"), std::string::npos) << "strace recorded nothing";
    EXPECT_EQ(trace.str().find("outside"), std::string::npos) << trace.str();
}

}  // namespace
