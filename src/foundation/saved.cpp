/*
 * Reads and writes single values in the preference store, and secrets through Credentials, for
 * constants that hold a key and no value. Integers are clamped on the way in and out, while lists
 * and moments become text and go through SavedText. A damaged integer, list or moment yields a
 * usable answer and a warning that is not repeated at every read.
 */
#include "foundation/saved.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/json_helper.h"
#include "platform/credentials.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

/// Some values are read every frame, and one warning each is enough.
struct KeysWarnedOf {
    std::set<std::string> keys;
};

}  // namespace

int SavedInt::Get() const {
    const int stored = Use<Preferences>().GetInt(key.Text(), fallback);
    const int value = std::clamp(stored, min, max);
    // The insert succeeds only for a key not seen before, which limits the warning to one. The
    // store keeps the odd value until something is set.
    if (value != stored && Use<KeysWarnedOf>().keys.insert(key.Text()).second) {
        LogWarning("the saved {} is {}, and reads as {}", key.Text(), stored, value);
    }
    return value;
}

void SavedInt::Set(int value) const {
    Use<Preferences>().Set(key.Text(), std::clamp(value, min, max));
}

void SavedInt::Add(int amount) const {
    // The sum is made in 64 bits. At INT_MAX, adding 1 gives 2147483648, which is clamped back to
    // `max`, where an int would overflow.
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Get()} + amount, min, max)));
}

bool SavedInt::Spend(int amount) const {
    // A negative amount is refused because Add(-amount) would raise the value. With 5 stored,
    // spending 7 changes nothing.
    if (amount < 0 || Get() < amount) return false;
    Add(-amount);
    return true;
}

bool SavedBool::Get() const {
    // Only 1 reads as true, so a stored 2 is false whatever the fallback.
    return Use<Preferences>().GetInt(key.Text(), fallback ? 1 : 0) == 1;
}

void SavedBool::Set(bool value) const {
    Use<Preferences>().Set(key.Text(), value ? 1 : 0);
}

float SavedFloat::Get() const {
    return Use<Preferences>().GetFloat(key.Text());
}

void SavedFloat::Set(float value) const {
    Use<Preferences>().Set(key.Text(), value);
}

std::string SavedText::Get() const {
    return Use<Preferences>().GetString(key.Text());
}

void SavedText::Set(std::string text) const {
    Use<Preferences>().Set(key.Text(), std::move(text));
}

std::vector<int> SavedIds::Get() const {
    const std::string text = SavedText{key}.Get();
    if (auto ids = JsonHelper::GetJsonList<int>(text)) return std::move(*ids);
    if (!text.empty()) LogWarning("the list saved under {} is unreadable, and counts as empty", key.Text());
    // With a readable list stored, the next read neither warns nor writes again.
    Set({});
    return {};
}

void SavedIds::Set(const std::vector<int>& ids) const {
    SavedText{key}.Set(JsonHelper::ListToJson(ids));
}

std::string SavedIds::Json() const {
    // Going through Get means that a damaged text is never passed on as it stands.
    return JsonHelper::ListToJson(Get());
}

std::optional<DateTime> SavedMoment::Get() const {
    const std::string text = SavedText{key}.Get();
    const std::optional<DateTime> moment = DateTime::FromSavedText(text);
    if (!moment && !text.empty()) {
        LogWarning("the date saved under {} is unreadable, and counts as never stored", key.Text());
        SavedText{key}.Set("");  // So that it is reported only once.
    }
    return moment;
}

void SavedMoment::Set(DateTime moment) const {
    SavedText{key}.Set(moment.ToSavedText());
}

void SavedMoment::SetToNow() const {
    Set(Use<Calendar>().Now());
}

std::string SavedSecret::Get() const {
    return Credentials::Read(key.Text());
}

bool SavedSecret::Set(const std::string& secret) const {
    return Credentials::Write(key.Text(), secret);
}

}  // namespace tusk
