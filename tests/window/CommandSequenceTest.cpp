// Seeded random sequences of every command through the real window, with
// loads of good, broken and cancelled files of every kind; after each step
// the rules that must always hold are checked. SEQUENCE_STEPS in the
// environment makes the run longer.

#include "ViewWidget.h"
#include "WindowFixture.h"
#include "element_geometry.h"
#include "support/BmpWriter.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Seeded runs drive the window with commands chosen at random, and a long fixed rotation of the
// same commands measures memory. Both draw their file loads from one table, which pairs each path
// with whether loading it should succeed. Before a step the random test copies the state it will
// need, predicts from it whether the command must report an error, runs the command and compares.
// The prediction depends on what the reference view holds before the command, so it has to be read
// first.
struct Candidate {
    std::string path;  // empty: the dialog is cancelled
    bool loads;
};

std::string dataFile(const char* relative) { return (fs::path(TEST_DATA_DIR) / relative).string(); }

// The cancelled entry must stay last: the memory test leaves it out by drawing from all but the
// final element.
std::vector<Candidate> candidates() {
    // A 2 x 2 picture at 24 bits has 6 bytes of pixels per row, padded to 8, hence 16 bytes for
    // the two rows.
    auto small = bmpFile(Bytes().append(windowsHeader(40, 2, 2, 24)).bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}), 40);
    // Run-length coded with a two-colour palette, so its pixels start 40 + 2 * 4 = 48 bytes after
    // the file header. The data is one run of 255 pixels of colour 1 and then the end mark, far
    // fewer than 500 x 450 pixels, and the load must still succeed.
    auto large = bmpFile(Bytes().append(windowsHeader(40, 500, 450, 8, 1, 2)).u32(0xFF).u32(0xFF00).bytes({255, 1, 0, 1}), 48);
    auto broken = small;
    // The file header takes 14 bytes and the next header 40, so a cut at 50 ends inside the
    // headers, before any pixel.
    broken.resize(50);
    return {
        {writeScratchFile("sequence_small.bmp", small), true},
        {writeScratchFile("sequence_large.BMP", large), true},
        {writeScratchFile("sequence_broken.bmp", broken), false},
        {writeScratchFile("sequence.xyz", small), false},
        {scratchPath("sequence_missing.bmp"), false},
        {dataFile("metafiles/roundtrip.wmf"), true},
        {dataFile("metafiles/roundtrip.emf"), true},
        {"", false},
    };
}

class CommandSequence : public testing::TestWithParam<unsigned>, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
};

// True for a white view with a black frame one pixel wide, and nothing else drawn.
bool isClearedElementView(const PixelBuffer& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            bool frame = x == 0 || y == 0 || x == b.width() - 1 || y == b.height() - 1;
            if (b.pixel(x, y) != (frame ? clBlack : clWhite)) return false;
        }
    return true;
}

TEST_P(CommandSequence, KeepsItsRulesAtEveryStep) {
    std::mt19937 random(GetParam());
    const auto files = candidates();
    const char* steps = std::getenv("SEQUENCE_STEPS");
    const int count = steps ? std::atoi(steps) : 1500;
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (int step = 0; step < count; ++step) {
        // Set after a metafile was loaded: the reference view then holds a picture without pixels
        // to sample or draw on, and Button1, Button3 and Button6 must each report one error.
        const bool surfaceless = window.session.editor.Image1.otherPicture() != nullptr;
        const std::size_t errorsBefore = errors.size();
        const Nodes4Table nodes4 = window.session.editor.nodeTables().Nodes4;
        const Nodes8Table nodes8 = window.session.editor.nodeTables().Nodes8;
        // A copy, since the command may draw into the same bitmap. It stays empty when the view
        // has no bitmap, which later switches off the comparison.
        const PixelVector elementBefore = window.session.editor.Image2.bitmap() ? window.session.editor.Image2.bitmap()->pixels().pixels() : PixelVector{};
        // Only the address is kept, to tell whether the picture object was replaced; it is null
        // while the view is empty.
        const void* referenceBefore = window.session.editor.Image1.bitmap() ? static_cast<const void*>(window.session.editor.Image1.bitmap())
                                                                     : static_cast<const void*>(window.session.editor.Image1.otherPicture());
        bool expectFailure = false;
        // Kinds 7, 8 and 9 share the default case, so three steps in ten on average are presses.
        int kind = int(random() % 10);
        SCOPED_TRACE(testing::Message() << "seed " << GetParam() << " step " << step << " kind " << kind);
        switch (kind) {
            case 0: click(window.Button1); expectFailure = surfaceless; break;
            case 1: click(window.Button3); expectFailure = surfaceless; break;
            case 2: click(window.Button4); break;
            case 3: click(window.Button5); break;
            case 4: click(window.Button6); expectFailure = surfaceless; break;
            case 5: {
                const Candidate& c = files[random() % files.size()];
                // Cancelling is no failure: expectFailure stays false and no error may appear.
                if (c.path.empty()) {
                    window.OpenDialog1.Execute = [](QWidget*) { return std::optional<QString>(); };
                    click(window.Button2);
                } else {
                    load(c.path);
                    expectFailure = !c.loads;
                }
                break;
            }
            case 6: doubleClickElement(window, int(random() % 400), int(random() % 400)); break;
            default: {  // presses on the view and beside it, with any button
                // x runs from -20 to 419 and y from -20 to 399, so some presses fall left, right
                // or above the 400 pixel view.
                const int x = int(random() % 440) - 20, y = int(random() % 420) - 20;
                pressElement(window, x, y, buttons[random() % 3]);
                break;
            }
        }
        // An exact count: a failing command reports once, not twice, and a succeeding one stays
        // silent.
        ASSERT_EQ(errors.size(), errorsBefore + (expectFailure ? 1 : 0));
        // The index of the last node placed: -1 before the first, 3 once all four are there.
        ASSERT_TRUE(window.session.editor.nodeTables().LastNode4 >= -1 && window.session.editor.nodeTables().LastNode4 <= 3) << window.session.editor.nodeTables().LastNode4;
        ASSERT_TRUE(window.session.editor.nodeTables().LastNode8 >= -1 && window.session.editor.nodeTables().LastNode8 <= 7) << window.session.editor.nodeTables().LastNode8;
        ASSERT_TRUE(window.session.editor.nodeTables().PlacementMode == 0 || window.session.editor.nodeTables().PlacementMode == 1 || window.session.editor.nodeTables().PlacementMode == 3);
        // The size must hold whatever was loaded, be it 2 x 2 or 500 x 450.
        ASSERT_EQ(window.session.editor.Image1.Width(), 400);
        ASSERT_EQ(window.session.editor.Image2.Height(), 400);
        if (kind <= 1) {  // transforms never change the node tables
            ASSERT_EQ(window.session.editor.nodeTables().Nodes4, nodes4);
            ASSERT_EQ(window.session.editor.nodeTables().Nodes8, nodes8);
        }
        if (expectFailure && kind == 0 && !elementBefore.empty()) {  // fails before drawing anything
            ASSERT_EQ(bitmapOf(window.session.editor.Image2).pixels().pixels(), elementBefore);
        }
        if (expectFailure && kind == 1) {  // fails after clearing the element view
            ASSERT_TRUE(isClearedElementView(bitmapOf(window.session.editor.Image2).pixels()));
        }
        // A failed grid or load must leave the old picture object in place, not an equal copy of
        // it.
        if (expectFailure && (kind == 4 || kind == 5)) {
            const void* referenceAfter = window.session.editor.Image1.bitmap() ? static_cast<const void*>(window.session.editor.Image1.bitmap())
                                                                        : static_cast<const void*>(window.session.editor.Image1.otherPicture());
            ASSERT_EQ(referenceAfter, referenceBefore);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CommandSequence, testing::Values(1u, 2u, 3u));

// Resident memory, in kilobytes.
long residentKilobytes() {
    // The first two figures in statm are total and resident size, counted in pages. If reading
    // fails, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // With pages of 4096 bytes, 2500 resident pages give 2500 * 4 = 10000 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(LongRun, TenThousandCommandsDoNotGrowMemory) {
    TForm1 window;
    // Failures are expected here, since some of the files do not load, so their messages are
    // dropped.
    window.showError = [](const QString&, const QString&) {};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto files = candidates();
    std::mt19937 random(7);
    long afterHundred = 0;
    std::size_t historyAfterHundred = 0;
    for (int k = 0; k < 10000; ++k) {
        // The handlers are called directly, in a fixed rotation of eight; only the points and the
        // files are random.
        switch (k % 8) {
            case 0: window.Button6Click(); break;
            case 1: window.Button5Click(); break;
            case 2: case 3: window.Image2MouseDown(int(random() % 400), int(random() % 400)); break;
            case 4: window.Button1Click(); break;
            case 5: window.Button3Click(); break;
            case 6: {
                const Candidate& c = files[random() % (files.size() - 1)];
                // Capturing by reference is enough: c names an element of files, which is not
                // changed while the loop runs.
                window.OpenDialog1.Execute = [&c](QWidget*) { return std::optional(QString::fromStdString(c.path)); };
                window.Button2Click();
                break;
            }
            case 7: window.Button4Click(); break;
        }
        if (k % 50 == 0) QCoreApplication::processEvents();
        // The baseline waits until every command has run several times, so that memory taken once
        // at first use does not count as growth.
        if (k == 100) {
            afterHundred = residentKilobytes();
            historyAfterHundred = window.session.history.bytes();
        }
    }
    QCoreApplication::processEvents();
    long atEnd = residentKilobytes();
    // Undo keeps the last steps, up to its own limits: what it holds is no leak.
    const long history = long((window.session.history.bytes() - historyAfterHundred) / 1024);
    std::printf("resident memory after 100 commands: %ld KB, after 10000: %ld KB, %ld KB more of it kept for undo\n", afterHundred,
                atEnd, history);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory aside to catch late uses, so the
    // figure grows there by design; its leak check covers that build instead.
    GTEST_SKIP() << "resident memory is not meaningful under AddressSanitizer";
#endif
    // Over the 9899 commands after the baseline, 4096 KB allows about 0.4 KB each; a steady leak
    // of 0.5 KB per command would reach about 4950 KB and fail.
    EXPECT_LT(atEnd - afterHundred - history, 4 * 1024);
}

}  // namespace
