// isoparametric-picture EXTENSION VIEW_WIDTH VIEW_HEIGHT [FILE]
// isoparametric-picture --whole EXTENSION
//
// The program's picture reader, started by the program for each picture from
// outside (PictureReader.h). It reads its standard input to the end first:
// the parent sets its limits meanwhile, then closes it. Then it opens FILE,
// or the bytes it read as a file of that extension, fits the picture to a
// view of that size and writes the answer (ReaderProtocol.h). With --whole
// it decodes the bytes it read and answers with the picture as it is.

#include "OpenPicture.h"
#include "PictureError.h"
#include "ReaderProtocol.h"

#include <sys/prctl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

bool writeAll(const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(1, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

std::vector<std::uint8_t> readInput() {
    std::vector<std::uint8_t> input;
    std::uint8_t buffer[1 << 16];
    while (true) {
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return input;
        input.insert(input.end(), buffer, buffer + n);
    }
}

int viewSide(const char* text) {
    char* end = nullptr;
    const long side = std::strtol(text, &end, 10);
    return *end == '\0' && side > 0 && side <= 16384 ? int(side) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Should the program end, so does its reader.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const bool whole = argc == 3 && std::string(argv[1]) == "--whole";
    const int width = argc >= 4 ? viewSide(argv[2]) : 0, height = argc >= 4 ? viewSide(argv[3]) : 0;
    if (!whole && ((argc != 4 && argc != 5) || width == 0 || height == 0)) {
        const char usage[] = "usage: isoparametric-picture EXTENSION VIEW_WIDTH VIEW_HEIGHT [FILE]\n"
                             "       isoparametric-picture --whole EXTENSION\n";
        [[maybe_unused]] const ssize_t written = write(2, usage, sizeof usage - 1);
        return 2;
    }
    std::vector<std::uint8_t> answer;
    try {
        const std::vector<std::uint8_t> input = readInput();
        if (whole) {
            answer = wholePictureAnswer(decodePictureBytes(argv[2], input));
        } else {
            const PixelBuffer fitted = argc == 5 ? openPicture(argv[4], width, height) : openPictureBytes(argv[1], input, width, height);
            answer = pictureAnswer(fitted);
        }
    } catch (const EInvalidGraphic& e) {
        answer = errorAnswer('E', e.what());
    } catch (const std::bad_alloc&) {
        answer = errorAnswer('M', "");
    }
    return writeAll(peakOutput(peakResidentBytes())) && writeAll(answer) ? 0 : 1;
}
