// Writes every hostile picture of the tests into the folder it is given,
// for the tests of the real program and for trying them by hand.

#include "support/HostilePictures.h"

#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::filesystem::create_directories(argv[1]);
    for (const HostilePicture& picture : hostilePictures())
        std::ofstream(std::filesystem::path(argv[1]) / picture.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.bytes.data()), std::streamsize(picture.bytes.size()));
    return 0;
}
