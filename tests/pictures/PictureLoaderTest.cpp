#include "PictureError.h"
#include "PictureLoader.h"
#include "support/BmpWriter.h"
#include "support/DecodeErrors.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
