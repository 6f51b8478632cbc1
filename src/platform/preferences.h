/// The device's key-value store, and the only thing that outlives a run: `Use<Preferences>()`, which
/// the app provides. Reads are served from memory, and a write is on the disk before it returns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/save_file.h"

namespace tusk {

class Preferences {
public:
    using Value = SaveFile::Value;

    /// Throws a SaveError when the folder cannot be written, or another copy of the game is using it.
    explicit Preferences(const std::string& folder, Durability durability = Durability::PowerCut);

    /// A store that keeps nothing.
    static std::shared_ptr<Preferences> InMemory();

    /// An absent key, or a value of another kind, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// None when the key is absent.
    const Value* Find(std::string_view key) const;

    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);

    /// Makes every write of `changes` reach the disk together, or none if it throws or the game is
    /// killed meanwhile. Reads see the new values at once, and calls may nest.
    void Atomically(const std::function<void()>& changes);

    /// False after a write that failed. The game plays on from memory, and each later write tries
    /// everything that is missing again.
    bool IsSaved() const { return unsaved.empty(); }

    /// What the player has yet to be told: that the old save was set aside, or that writes have begun
    /// to fail. Each is handed out once.
    std::optional<std::string> TakeNotice();

    /// Hears every key that is asked for, so that a tool can learn which there are.
    std::function<void(std::string_view key)> onRead;
    /// Hears each write that has reached the disk, so that a tool can stop the game just after it.
    std::function<void()> onStored;

private:
    Preferences() = default;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Flush();

    std::unique_ptr<SaveFile> file;
    SaveFile::Values values;
    std::set<std::string> unsaved;
    std::optional<std::string> notice;
    int transactionDepth = 0;
    bool failing = false;
};

}  // namespace tusk
