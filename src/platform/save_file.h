/// The SQLite database behind Preferences, which owns it. It holds its folder against other copies of
/// the game for as long as it lives.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace tusk {

/// Its text is one line, fit to show to the player.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a write that has returned will survive. Tools ask for less, and do not wait for the disk.
enum class Durability { PowerCut, Kill };

/// Where the game saves unless it is told otherwise: under the user's XDG data folder.
std::string DefaultSaveFolder();

class SaveFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Makes the folder if need be. All three operations throw a SaveError.
    SaveFile(const std::string& folder, Durability durability);

    /// Opens the database. One that is unreadable is renamed, and an empty one takes its place.
    Values Load();

    /// Writes those keys in one transaction, deleting any that `values` lacks.
    void Store(const std::set<std::string>& keys, const Values& values);

    /// The new name of the file that Load could not read, or empty.
    const std::string& SetAsideAs() const { return setAsideAs; }

private:
    Values Open();
    void SetAside();

    std::string path;
    Durability durability;
    std::string setAsideAs;
    std::unique_ptr<FILE, int (*)(FILE*)> lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace tusk
