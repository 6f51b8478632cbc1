/*
 * Serves reads from a map of the whole save and writes changed keys through to the SaveFile. Each
 * change goes into the map first and its key into unsaved; Flush then stores those keys, unless a
 * transaction is still open. After a failed store the keys stay in unsaved, so the next Flush
 * tries them again.
 */
#include "platform/preferences.h"

#include <utility>

#include "engine/core/log.h"

namespace tusk {

// Members are initialised in the order the class declares them, so file must stay ahead of values,
// which is loaded through it.
Preferences::Preferences(const std::string& folder, Durability durability)
    : file(std::make_unique<SaveFile>(folder, durability)), values(file->Load()) {
    if (file->SetAsideAs().empty()) return;
    LogWarning("the save could not be read; it is kept as {} and the game starts fresh", file->SetAsideAs());
    notice = "Your saved game could not be read. It has been set aside, and a new game begins.";
}

std::shared_ptr<Preferences> Preferences::InMemory() {
    return std::shared_ptr<Preferences>(new Preferences);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    // Nothing is converted: an int 3 asked for as a float gives the fallback.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    if (onRead) onRead(key);
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, Value value) {
    // An equal value is not marked again, but Flush still runs, which retries whatever failed
    // earlier.
    if (const Value* old = Find(key); !old || *old != value) {
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved.emplace(key);
    }
    Flush();
}

void Preferences::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) unsaved.emplace(key);
    Flush();
}

void Preferences::Atomically(const std::function<void()>& changes) {
    // Restoring unsaved along with the values keeps keys that were already waiting. A nested call
    // that throws undoes only its own changes if the outer one catches the exception.
    auto before = std::pair(values, unsaved);
    ++transactionDepth;
    try {
        changes();
    } catch (...) {
        --transactionDepth;
        std::tie(values, unsaved) = std::move(before);
        throw;
    }
    --transactionDepth;
    Flush();
}

std::optional<std::string> Preferences::TakeNotice() {
    return std::exchange(notice, std::nullopt);
}

void Preferences::Flush() {
    if (transactionDepth > 0 || unsaved.empty()) return;
    try {
        if (file) file->Store(unsaved, values);
        unsaved.clear();
        failing = false;
        if (onStored) onStored();
    } catch (const SaveError& error) {
        // Only the first failure in a row warns; a successful store rearms it.
        if (std::exchange(failing, true)) return;
        LogWarning("progress is not being saved: {}", error.what());
        notice = "Your progress could not be saved. Please check that the disk has room.";
    }
}

}  // namespace tusk
