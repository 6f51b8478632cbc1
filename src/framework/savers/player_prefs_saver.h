/// The simplest saver: one list of typed values under one preference. The world owns the list, which is
/// read on first use and stored by SaveAll.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "framework/math/vec3.h"

namespace tusk::framework {

/// A vector in the form in which it is stored.
struct Vector3Parse {
    /// "1:2:3".
    std::string ToString() const;

    float x = 0, y = 0, z = 0;
};

namespace PlayerPrefsSaver {

inline constexpr std::string_view KEY = "llkauliur";

using Value = std::variant<int, float, bool, std::string, Vec2, Vec3>;

/// A key or text that is not UTF-8 is refused with an error, and what was there is kept.
void Set(std::string_view key, const Value& value);
/// The position must exist.
void Set(int index, const Value& value);

/// -1 when there is no such key.
int FindIndex(std::string_view key);

// A missing key, or text that does not parse, gives the default.
std::string GetString(std::string_view key, std::string_view defaultValue = {});
float GetNumber(std::string_view key, float defaultValue = 0);
bool GetBoolean(std::string_view key, bool defaultValue = false);
Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});
Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});

void SaveAll();
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace PlayerPrefsSaver
}  // namespace tusk::framework
