/// Whole files, and the compression that baked pixels are stored with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tusk::bake {

/// Both throw when they fail. A reader never sees half of a written file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

std::string Compress(std::span<const std::uint32_t> pixels);

/// False unless the bytes hold exactly that many pixels.
bool Decompress(std::string_view bytes, std::span<std::uint32_t> pixels);

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace tusk::bake
