/// The kinds of saved property. Each is a constant that names one key of the preference store and
/// holds no value: reading asks the store, and assigning is on the disk before it returns.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"

namespace tusk {

/// A key in two pieces, so that a family of keys can share a stem.
struct SaveKey {
    constexpr SaveKey(const char* stem, const char* suffix = "") : stem(stem), suffix(suffix) {}

    std::string Text() const { return std::string(stem).append(suffix); }

    std::string_view stem, suffix;
};

/// Its value is held between `min` and `max` both ways, so no sum overflows and a damaged save cannot
/// lead outside a table.
struct SavedInt {
    int Get() const;
    void Set(int value) const;
    void Add(int amount) const;
    void Reset() const { Set(fallback); }

    /// Takes the amount, unless there is too little of it.
    bool Spend(int amount) const;

    operator int() const { return Get(); }
    void operator=(int value) const { Set(value); }
    void operator+=(int amount) const { Add(amount); }
    void operator-=(int amount) const { Add(-amount); }

    SaveKey key;
    int fallback = 0;
    int min = 0;
    int max = INT_MAX;
};

/// Stored as 1 or 0.
struct SavedBool {
    bool Get() const;
    void Set(bool value) const;

    operator bool() const { return Get(); }
    void operator=(bool value) const { Set(value); }

    SaveKey key;
    bool fallback = false;
};

struct SavedFloat {
    float Get() const;
    void Set(float value) const;

    operator float() const { return Get(); }
    void operator=(float value) const { Set(value); }

    SaveKey key;
};

struct SavedText {
    std::string Get() const;
    void Set(std::string text) const;

    void operator=(std::string text) const { Set(std::move(text)); }

    SaveKey key;
};

/// A JSON list of ids. One that is missing or unreadable is stored as "[]" when it is first read.
struct SavedIds {
    std::vector<int> Get() const;
    void Set(const std::vector<int>& ids) const;
    std::string Json() const;

    SaveKey key;
};

/// A moment of local time. Text that is not one counts as never stored.
struct SavedMoment {
    std::optional<DateTime> Get() const;
    void Set(DateTime moment) const;
    void SetToNow() const;

    SaveKey key;
};

/// Kept in the keyring, and never in the preference store.
struct SavedSecret {
    std::string Get() const;

    /// False when there is no keyring to hold it.
    bool Set(const std::string& secret) const;

    SaveKey key;
};

}  // namespace tusk
