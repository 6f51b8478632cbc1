/*
 * Binds a program's own variables to CLI11 options, then parses and runs the program under one set
 * of error handlers. The option calls come first and return the same object, so they chain; Run
 * comes last. CLI11 keeps references to the variables, which must therefore outlive Run.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace tusk {
namespace {

Vec2 ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 160, kLargest = 8192;
    std::istringstream stream(text);
    int width = 0, height = 0;
    char times = 0;
    // Reading the height must reach the end of the text: 800x600 passes, while 800x600px leaves
    // characters over and is refused.
    const bool wellFormed = stream >> width >> times >> height && times == 'x' && stream.eof();
    if (!wellFormed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    return {width, height};
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : parser(std::make_unique<CLI::App>(description)) {
    parser->set_version_flag("--version", "Tusk & Tower " TUSK_VERSION);
}

// Defined here because unique_ptr needs the whole of CLI::App to delete it, and the header only
// declares it.
CommandLine::~CommandLine() = default;

CommandLine& CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option(name, value, help);
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, std::uint64_t& value, const std::string& help) {
    parser->add_option(name, value, help)->capture_default_str();
    return *this;
}

CommandLine& CommandLine::Option(const std::string& name, int& value, int min, int max,
                                 const std::string& help) {
    parser->add_option(name, value, help)->check(CLI::Range(min, max))->capture_default_str();
    return *this;
}

CommandLine& CommandLine::Choice(const std::string& name, std::string& value,
                                 const std::vector<std::string>& choices, const std::string& help) {
    // With no default in the variable the option must be given; otherwise it may be left out.
    parser->add_option(name, value, help)->check(CLI::IsMember(choices))->required(value.empty());
    return *this;
}

CommandLine& CommandLine::ScreenSize(Vec2& size) {
    // Runs only if the option is given, so the caller's size stands without it.
    const auto read = [&size](const std::string& text) { size = ParseScreenSize(text); };
    parser->add_option_function<std::string>("--size", read, "The size of the picture in pixels")
        ->type_name("WxH");
    return *this;
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        parser->parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests arrive as exceptions too. This handler must precede the one
        // for std::exception, their base, or they would be reported as errors.
        return parser->exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program_invocation_short_name, error.what());
        return 1;
    }
}

}  // namespace tusk
