#include "PictureError.h"
#include "PictureFile.h"
#include "PictureLoader.h"
#include "support/BmpWriter.h"
#include "support/DecodeErrors.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {


TEST(FileExtension, IsWhatFollowsTheLastDotOfTheName) {
    EXPECT_EQ(fileExtension("/a/b/picture.BMP"), "BMP");
    EXPECT_EQ(fileExtension("/a/b.d/picture"), "");
    EXPECT_EQ(fileExtension("archive.tar.gz"), "gz");
    EXPECT_EQ(fileExtension("trailing."), "");
}

TEST(DecodePicture, ChoosesTheKindByExtensionWithoutRegardToCase) {
    Bytes dib = windowsHeader(40, 1, 1, 24);
    auto file = bmpFile(Bytes().append(dib).bytes({0, 0, 255, 0}), 40);
    for (const char* ext : {"bmp", "BMP", "Bmp"}) {
        LoadedPicture p = decodePicture(ext, file);
        EXPECT_EQ(p.kind, PictureKind::Bitmap);
        EXPECT_EQ(p.image.pixels.at(0), clRed);
    }
    EXPECT_EQ(errorOf([&] { decodePicture("png", file); }), "Unknown picture file extension (.png)");
    EXPECT_EQ(errorOf([&] { decodePicture("", file); }), "Unknown picture file extension (.)");
    EXPECT_EQ(errorOf([&] { decodePicture("PnG", file); }), "Unknown picture file extension (.PnG)");
}

TEST(LoadFromFile, NamesAFileThatCannotBeOpened) {
    EXPECT_EQ(errorOf([] { LoadFromFile("/nonexistent/folder/x.bmp"); }),
              "Cannot open file \"/nonexistent/folder/x.bmp\": No such file or directory");
    // An unknown extension is refused before the file is looked at.
    EXPECT_EQ(errorOf([] { LoadFromFile("/nonexistent/folder/x.gif"); }), "Unknown picture file extension (.gif)");
}

TEST(LoadFromFile, RefusesAnythingButARegularFileWithoutOpeningIt) {
    // Opening a pipe that nobody writes to would block until someone does.
    const std::string pipe = scratchPath("pipe.bmp");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = scratchPath("folder.bmp");
    std::filesystem::create_directory(folder);
    // A device, reached through a name that has the right extension.
    const std::string device = scratchPath("zero.bmp");
    std::filesystem::create_symlink("/dev/zero", device);
    const std::pair<std::string, const char*> cases[] = {
        {pipe, "a named pipe"}, {folder, "a folder"}, {device, "a device"}};
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(errorOf([&] { LoadFromFile(path); }), "Cannot open file \"" + path + "\": it is " + kind + ", not a file");
}

TEST(LoadFromFile, ReadsABitmapFile) {
    auto file = bmpFile(Bytes().append(windowsHeader(40, 1, 1, 24)).bytes({0, 0, 255, 0}), 40);
    LoadedPicture p = LoadFromFile(writeScratchFile("loader_test_red.BMP", file));
    EXPECT_EQ(p.image.width, 1);
    EXPECT_EQ(p.image.pixels.at(0), clRed);
}

// A large file is decoded from its mapping, and gives back the pages it has
// read: both must leave the picture as a small file's would be.
TEST(LoadFromFile, ReadsALargeBitmapFromWhereItLies) {
    const int width = 1000, height = 400;  // 1.2 MB of pixels: mapped
    Bytes pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.u8(std::uint32_t(x)).u8(std::uint32_t(y)).u8(7);
    auto file = bmpFile(Bytes().append(windowsHeader(40, width, height, 24)).append(pixels), 40);
    ASSERT_GE(file.size(), PictureFile::SmallestMapped);
    LoadedPicture p = LoadFromFile(writeScratchFile("large.bmp", file));
    ASSERT_EQ(p.image.width, width);
    ASSERT_EQ(p.image.height, height);
    for (auto [x, y] : {std::pair{0, 0}, {999, 0}, {0, 399}, {999, 399}, {500, 200}})
        EXPECT_EQ(p.image.pixels[std::size_t(y * width + x)], rgb(7, std::uint8_t(height - 1 - y), std::uint8_t(x)));
}

// Another program may cut a file short while it is mapped: reading the lost
// part must not end the program, and the load must say what happened.
TEST(PictureFile, AFileCutShortWhileMappedReadsAsZerosAndFails) {
    const std::vector<std::uint8_t> bytes(PictureFile::SmallestMapped * 2, 0xAB);
    const std::string path = writeScratchFile("shrinking.bmp", bytes);
    PictureFile file(path);
    EXPECT_NO_THROW(file.checkUnchanged());
    ASSERT_EQ(truncate(path.c_str(), 0), 0);
    unsigned sum = 0;
    for (std::uint8_t b : file.bytes()) sum += b;
    EXPECT_EQ(sum, 0u);  // every page is gone, and reads as zeros
    EXPECT_EQ(errorOf([&] { file.checkUnchanged(); }),
              "Cannot read file \"" + path + "\": it got shorter while it was read");
}

TEST(PictureFile, PagesGivenBackReadTheSameAgain) {
    std::vector<std::uint8_t> bytes(PictureFile::SmallestMapped * 2);
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = std::uint8_t(k * 31 / 7);
    PictureFile file(writeScratchFile("released.bmp", bytes));
    file.release(bytes.size() / 2 + 100);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file.bytes().begin(), file.bytes().end()));
}

}  // namespace
