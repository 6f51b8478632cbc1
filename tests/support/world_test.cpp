/*
 * Implements the fixture's helpers for content, objects and time, and two guards whose destructors
 * undo what their constructors did.
 */
#include "support/world_test.h"

#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/locate.h"

namespace tusk {
namespace {

std::string MakeTempFolder() {
    // mkdtemp overwrites the six X's in place, so `path` holds the real name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "tusk-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

}  // namespace

Content& TestContent() {
    static const std::unique_ptr<Content> content = OpenShippedContent();
    return *content;
}

Object& WorldTest::Build(const std::string& yaml, Object* parent) {
    return BuildObject(Data::Parse(yaml, "test.yaml"), parent);
}

void WorldTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
}

void WorldTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Clock::kStep));
}

TempFolder::TempFolder() : path(MakeTempFolder()) {}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw for a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Growing a file past the limit raises SIGXFSZ, which kills by default. Once it is ignored, the
// write fails with an error instead.
FullDisk::FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 0. An unprivileged process could not raise the hard one again.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
}

}  // namespace tusk
