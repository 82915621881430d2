/*
 * Checks that replacing a file's contents is all or nothing, using real files in scratch folders.
 * Each test sets up a folder, calls writeWholeFile, then reads the result back through separate
 * helpers and system calls. After the writes, othersIn looks for any name the test did not expect,
 * which is how a leftover part file would show. Refusals and a full disk must surface as
 * WriteFailure, with the earlier contents or node still in place.
 */
#include "WholeFile.h"

#include "support/FileBytes.h"
#include "support/FullDisk.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string textOf(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// What the folder holds besides the files named: a part file left behind.
std::vector<std::string> othersIn(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> others;
    // Looks at one level only and in no fixed order, so callers compare the result with an empty
    // list. A listed name that is absent is not reported.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(names.begin(), names.end(), name) == names.end()) others.push_back(name);
    }
    return others;
}

}  // namespace

TEST(WholeFileTest, ANewFileAnOldOneAndALinkAreWrittenWholeKeepingModeAndLink) {
    const std::string folder = scratchPath("written");
    std::filesystem::create_directories(folder);
    writeWholeFile(folder + "/new.txt", bytesOf("new"));
    EXPECT_EQ(textOf(folder + "/new.txt"), "new");

    const std::string old = writeScratchFile("written/old.txt", bytesOf("a longer old text"));
    // Set explicitly because the umask affects the mode a new file is created with.
    ASSERT_EQ(chmod(old.c_str(), 0640), 0);
    // Shorter than the old text on purpose: overwritten in place without truncation, the file
    // would read "shortger old text".
    writeWholeFile(old, bytesOf("short"));
    EXPECT_EQ(textOf(old), "short") << "the old file's tail is gone with it";
    struct stat status {};
    ASSERT_EQ(stat(old.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permission, set-id
    // and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    // The relative target is resolved from the link's own folder, not from the working directory.
    ASSERT_EQ(symlink("old.txt", (folder + "/link.txt").c_str()), 0);
    writeWholeFile(folder + "/link.txt", bytesOf("through the link"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link.txt")) << "the link stays a link";
    EXPECT_EQ(textOf(old), "through the link");
    EXPECT_EQ(othersIn(folder, {"new.txt", "old.txt", "link.txt"}), std::vector<std::string>{});
    EXPECT_TRUE(isSameFile(folder + "/link.txt", old));
    EXPECT_FALSE(isSameFile(folder + "/new.txt", old));
}

// Writing onto a pipe or a device would replace the system's node with a
// file (as root, even /dev/full); each is refused and left as it was.
TEST(WholeFileTest, APipeADeviceAndAFolderAreRefusedByWhatTheyAre) {
    const std::string folder = scratchPath("nodes");
    std::filesystem::create_directories(folder + "/folder");
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    // The same device as /dev/null; making one needs root.
    const bool device = mknod((folder + "/device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    struct Case {
        std::string name, kind;
        std::function<bool(const struct stat&)> unchanged;
    };
    std::vector<Case> cases = {{"pipe", "a named pipe", [](const struct stat& s) { return S_ISFIFO(s.st_mode); }},
                               {"folder", "a folder", [](const struct stat& s) { return S_ISDIR(s.st_mode); }}};
    if (device) cases.push_back({"device", "a device", [](const struct stat& s) { return S_ISCHR(s.st_mode); }});
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.name;
        try {
            // The refusal has to come before any ordinary open for writing, which on a pipe
            // without a reader would block and hang the test.
            writeWholeFile(path, bytesOf("x"));
            ADD_FAILURE() << c.name << " was written";
        } catch (const WriteFailure& e) {
            EXPECT_EQ(std::string(e.what()), "it is " + c.kind + ", not a file");
        }
        EXPECT_THROW(checkReplaceable(path), WriteFailure) << c.name;
        struct stat status {};
        // lstat describes the node itself, so a symbolic link put in its place would fail the
        // check too.
        ASSERT_EQ(lstat(path.c_str(), &status), 0);
        EXPECT_TRUE(c.unchanged(status)) << c.name << " is no longer what it was";
    }
    EXPECT_EQ(othersIn(folder, {"pipe", "folder", "device"}), std::vector<std::string>{});
    if (!device) GTEST_SKIP() << "the device node could not be made (" << std::strerror(errno) << "); the pipe and folder were checked";
}

TEST(WholeFileTest, AFullDiskFailsWithItsReasonAndLeavesTheOldFile) {
    FullDisk disk;
    if (!disk.skipReason.empty()) GTEST_SKIP() << disk.skipReason;
    try {
        writeWholeFile(disk.oldFile(), bytesOf("a new text that does not fit"));
        ADD_FAILURE() << "the write onto a full disk succeeded";
    } catch (const WriteFailure& e) {
        EXPECT_EQ(std::string(e.what()), "No space left on device");
    }
    // Rules out a writer that truncates the old file before the new text is completely stored.
    EXPECT_EQ(textOf(disk.oldFile()), FullDisk::OldText);
    EXPECT_EQ(othersIn(disk.folder(), {"old.txt", "filler"}), std::vector<std::string>{});
}
