/*
 * Locates content from the path of the running executable, through Linux's /proc, so the working
 * directory does not matter.
 */
#include "engine/content/locate.h"

#include <filesystem>

#include "engine/content/content.h"

namespace tusk {

std::unique_ptr<Content> OpenShippedContent() {
    namespace fs = std::filesystem;
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = beside.parent_path() / "share/games/tusk-and-tower";
    // A content folder beside the program wins over the installed one.
    const fs::path base = !fs::exists(beside / "content") && fs::exists(installed) ? installed : beside;
    return std::make_unique<Content>(base / "content", base / "baked");
}

}  // namespace tusk
