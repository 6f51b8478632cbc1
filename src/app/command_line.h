/// What the game's programs share of their command lines. CLI11 is slow to compile, so it stays
/// behind this class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace tusk {

class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    // A name without dashes is a positional argument. What a variable holds is its default.
    CommandLine& Flag(const std::string& name, bool& value, const std::string& help);
    CommandLine& Option(const std::string& name, std::string& value, const std::string& help);
    CommandLine& Option(const std::string& name, std::uint64_t& value, const std::string& help);
    CommandLine& Option(const std::string& name, int& value, int min, int max, const std::string& help);
    CommandLine& Choice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                        const std::string& help);
    CommandLine& ScreenSize(Vec2& size);

    /// Parses, runs `program`, and gives the exit status. A bad option, or an error that escapes the
    /// program, is one line on standard error.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> parser;
};

}  // namespace tusk
