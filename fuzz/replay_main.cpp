// Without libFuzzer, each target is a program that runs the files it is
// given (or every file of the folders it is given) once each: the normal
// test run replays the corpus and every past finding this way.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::size_t count = 0;
    auto run = [&](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++count;
    };
    for (int k = 1; k < argc; ++k) {
        fs::path path = argv[k];
        if (fs::is_directory(path)) {
            for (const auto& entry : fs::recursive_directory_iterator(path))
                if (entry.is_regular_file()) run(entry.path());
        } else if (fs::exists(path)) {
            run(path);
        }
    }
    std::printf("replayed %zu inputs\n", count);
    return 0;
}
