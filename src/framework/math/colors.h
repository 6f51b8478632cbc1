/// Adjusting colours, packing them into integers and hex texts, and a palette. Nothing here has state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tusk::framework {

/// A colour with a byte for each channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

namespace ColorExtension {

inline constexpr float LightOffset = 0.0625f;

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
constexpr Color Opaque(Color color) {
    return color.WithAlpha(1);
}
constexpr Color Invert(Color color) {
    return (kWhite - color).WithAlpha(color.a);
}

/// Not clamped, so that one undoes the other.
constexpr Color Lighter(Color color) {
    return color + Color{LightOffset, LightOffset, LightOffset, 0};
}
constexpr Color Darker(Color color) {
    return color - Color{LightOffset, LightOffset, LightOffset, 0};
}

constexpr float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}
bool IsApproximatelyBlack(Color color);
bool IsApproximatelyWhite(Color color);

/// As 0xRRGGBBAA. A channel out of range is clamped, so that it cannot spill into its neighbour.
std::uint32_t ToRGBAHex(Color color);
std::uint32_t ToRGBAHex(Color32 color);
int ToInt(Color color);

/// "RRGGBBAA".
std::string ToRGBAHexString(Color color);

}  // namespace ColorExtension

namespace ColorHelper {

/// "RRGGBB".
std::string ToHex(Color color);

/// Reads RRGGBB or RRGGBBAA, with or without "#" or "0x". Unreadable text gives white, and a warning.
Color HexToColor(std::string_view hex);

int ColorToInt(Color color);
Color IntToColor(int packed);

inline constexpr Color CGBlue = Color::FromHex(0x007aa5ff);
inline constexpr Color ElectricBlue = Color::FromHex(0x7df9ffff);
inline constexpr Color CGRed = Color::FromHex(0xe03c31ff);
inline constexpr Color BrickRed = Color::FromHex(0xcb4154ff);
inline constexpr Color AcidGreen = Color::FromHex(0xb0bf1aff);
inline constexpr Color AppleGreen = Color::FromHex(0x8db600ff);
inline constexpr Color DarkPurple = Color::FromHex(0x301934ff);
inline constexpr Color ElectricPurple = Color::FromHex(0xbf00ffff);
inline constexpr Color DarkOrange = Color::FromHex(0xff8c00ff);
inline constexpr Color DeepPink = Color::FromHex(0xff1493ff);
inline constexpr Color AmaranthPink = Color::FromHex(0xf19cbbff);
inline constexpr Color AfricanViolet = Color::FromHex(0xb284beff);
inline constexpr Color DarkViolet = Color::FromHex(0x9400d3ff);

}  // namespace ColorHelper
}  // namespace tusk::framework
