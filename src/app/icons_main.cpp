// football_icons: a build tool that draws the application icon into a hicolor icon tree,
// OUTDIR/<N>x<N>/apps/NAME.png for each size a desktop looks for.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: football_icons OUTDIR NAME\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (const int size : art::AppIcon::kSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = out / folder / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string file = (dir / (name + ".png")).string();
        if (ec || !art::AppIcon::Make(size).WritePng(file)) {
            std::fprintf(stderr, "football_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
