/// playtest: the real game without a window, driven by a script or from standard input.
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace tusk {
namespace {

// The carriage return counts as blank, so empty lines with Windows endings are skipped too. A #
// later in the line belongs to the command.
bool IsBlankOrComment(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == line.npos || line[first] == '#';
}

int Playtest(const AppSettings& settings, const std::string& scriptPath) {
    std::ifstream script(scriptPath);
    script.peek();  // A folder opens like a file, and fails only when it is read.
    if (!scriptPath.empty() && !script) throw PlayError("cannot read " + scriptPath);
    const std::unique_ptr<Content> content = OpenShippedContent();
    Driver driver(*content, settings);

    std::string line;
    // Skipped lines are counted as well, so the number in a failure message is that of the line in
    // the script.
    for (int number = 1; std::getline(scriptPath.empty() ? std::cin : script, line); ++number) {
        if (IsBlankOrComment(line)) continue;
        const Answer answer = RunCommand(driver, line);
        // endl flushes, so a program that feeds commands through a pipe can read each answer
        // before it sends the next.
        std::cout << answer.json << std::endl;
        if (answer.fatal) std::rethrow_exception(answer.fatal);
        // At standard input a failed command leaves the session open for another try, while a
        // script stops there with 1. A fatal answer ends both.
        if (answer.ok || scriptPath.empty()) continue;
        std::cerr << scriptPath << ':' << number << ": failed: " << line << '\n';
        return 1;
    }
    // The exit code at the end of input is that of the quit alone; earlier failures at standard
    // input do not change it.
    return RunCommand(driver, "quit").ok ? 0 : 1;
}

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    using namespace tusk;
    AppSettings settings;
    std::string script;
    return CommandLine("Plays Tusk & Tower without a window, one command a line; see docs/tools.md.")
        .Option("--save-dir", settings.saveFolder, "Where progress is kept; without it, a temporary folder")
        .ScreenSize(settings.size)
        .Option("--seed", settings.seed, "Of the random source")
        .Flag("--dev", settings.dev, "Turn on the development keys and the level field")
        .Option("SCRIPT", script, "Ends at its first failure; without it, commands come from standard input")
        .Run(argc, argv, [&] { return Playtest(settings, script); });
}
