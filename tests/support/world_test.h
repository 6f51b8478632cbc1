/// The fixture of every test that needs a world. Any test fails that logs an error outside a
/// LogCapture.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace tusk {

/// The game's real content, loaded once for all tests.
Content& TestContent();

class WorldTest : public testing::Test {
protected:
    /// Builds one object from YAML, written as in a scene file.
    static Object& Build(const std::string& yaml, Object* parent = nullptr);

    void RunFrames(int frames);
    void RunSeconds(float seconds);

    World world{TestContent()};
};

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string path;
};

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    sighandler_t oldHandler;
};

}  // namespace tusk
