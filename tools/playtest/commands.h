/// The playtest language: one command a line, and one line of JSON in answer. docs/tools.md lists the
/// commands.
#pragma once

#include <exception>
#include <string>

namespace tusk {

class Driver;

struct Answer {
    bool ok;
    std::string json;
    std::exception_ptr fatal;  ///< What keeps the game from starting at all: its save, or its content.
};

/// A command fails when it cannot be done, and also when the game logs an error meanwhile.
Answer RunCommand(Driver& driver, const std::string& line);

}  // namespace tusk
