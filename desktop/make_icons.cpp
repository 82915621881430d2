// Writes the application's icon into a folder: icon.svg and icon-N.png for
// every size the desktop asks for.

#include "AppIcon.h"
#include "AppIconImage.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream svg(folder + "/icon.svg");
    svg << appIconSvg();
    if (!svg.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s/icon.svg\n", folder.c_str());
        return 1;
    }
    for (int size : AppIconSizes) {
        std::string path = folder + "/icon-" + std::to_string(size) + ".png";
        if (!appIconImage(size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
