/// The gallery's pictures of skeletons, drawn by the game's own runtime and renderer.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace tusk {

class Content;

/// Writes `<folder>/<skeleton>/<clip>.png`, a strip of frames that includes the moment of each event,
/// and `skins.png` with every skin in both armies' colours. Without names it draws every skeleton.
void WriteClipStrips(Content& content, const std::filesystem::path& folder,
                     std::span<const std::string> names);

}  // namespace tusk
