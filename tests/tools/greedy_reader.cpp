// A picture reader that takes 64 MiB, gives it back, and then answers with
// a good picture: the budget's memory was passed only for a moment.

#include "ReaderProtocol.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    char buffer[4096];
    while (read(0, buffer, sizeof buffer) > 0) {
    }
    // Mapped with its pages made at once, and unmapped at once: resident
    // for a few milliseconds only.
    const std::size_t size = std::size_t(64) << 20;
    void* peak = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (peak == MAP_FAILED) return 3;
    munmap(peak, size);
    std::vector<std::uint8_t> output = peakOutput(peakResidentBytes());
    const std::vector<std::uint8_t> answer = pictureAnswer(PixelBuffer(width, height, PixelVector(std::size_t(width) * std::size_t(height))));
    output.insert(output.end(), answer.begin(), answer.end());
    for (std::size_t done = 0; done < output.size();) {
        const ssize_t n = write(1, output.data() + done, output.size() - done);
        if (n <= 0) return 1;
        done += std::size_t(n);
    }
    return 0;
}
