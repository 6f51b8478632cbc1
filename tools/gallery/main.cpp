/// Writes pictures of the game's art into a folder, to be looked through and criticised.
#include <fmt/format.h>

#include "clip_strips.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: gallery FOLDER [SKELETON...]\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const std::vector<std::string> skeletons(argv + 2, argv + argc);
        const auto content = tusk::OpenShippedContent();
        tusk::WriteClipStrips(*content, folder / "clips", skeletons);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
