/*
 * Packs colours into 0xRRGGBBAA integers and hex texts, all by way of one byte-shifting function,
 * and reads such values back.
 */
#include "framework/math/colors.h"

#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

std::uint8_t ToByte(float channel) {
    // NaN fails the comparison too and becomes 0; 0.2 becomes 51 and 2.0 becomes 255.
    return channel > 0 ? static_cast<std::uint8_t>(RoundToInt(std::min(channel, 1.f) * 255)) : 0;
}

}  // namespace

namespace ColorExtension {

bool IsApproximatelyBlack(Color color) {
    return color.r + color.g + color.b <= std::numeric_limits<float>::denorm_min();
}

bool IsApproximatelyWhite(Color color) {
    // The lowest channel decides, so even 254 / 255 is not white, while channels above 1 still
    // pass.
    return std::min({color.r, color.g, color.b}) >= 1 - std::numeric_limits<float>::epsilon();
}

std::uint32_t ToRGBAHex(Color color) {
    return ToRGBAHex(Color32{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

std::uint32_t ToRGBAHex(Color32 color) {
    std::uint32_t packed = 0;
    for (const std::uint8_t channel : {color.r, color.g, color.b, color.a}) packed = packed << 8 | channel;
    return packed;
}

int ToInt(Color color) {
    // Red of 128 or more sets the sign bit, so opaque white is -1; `IntToColor` casts it back to
    // the same bits.
    return static_cast<int>(ToRGBAHex(color));
}

std::string ToRGBAHexString(Color color) {
    return fmt::format("{:08X}", ToRGBAHex(color));
}

}  // namespace ColorExtension

namespace ColorHelper {

std::string ToHex(Color color) {
    return ColorExtension::ToRGBAHexString(color).substr(0, 6);
}

Color HexToColor(std::string_view hex) {
    std::string digits = Replaced(Replaced(hex, "0x", ""), "#", "");
    // Only the first six digits are kept and made opaque: "#ff0000" becomes "ff0000ff". A shorter
    // text ends up with fewer than eight and fails below.
    if (digits.size() != 8) digits = digits.substr(0, 6) + "ff";

    unsigned packed = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() == 8 && std::from_chars(digits.data(), end, packed, 16).ptr == end) {
        return Color::FromHex(packed);
    }
    LogWarning("\"{}\" is not a colour", hex);
    return kWhite;
}

int ColorToInt(Color color) {
    return ColorExtension::ToInt(color);
}

Color IntToColor(int packed) {
    return Color::FromHex(static_cast<unsigned>(packed));
}

}  // namespace ColorHelper
}  // namespace tusk::framework
