/// Texts in files. Everything here throws a std::system_error when the disk fails it.
#pragma once

#include <string>
#include <string_view>

namespace tusk::framework {

std::string ReadWholeFile(const std::string& path);

/// Whenever the game is killed, the file holds either all of the old text or all of the new.
void ReplaceWholeFile(const std::string& path, std::string_view text);

/// One text to a file in the data folder: the line "TUSKSAV 1 <length>", and then that many bytes.
namespace BinarySaver {

inline constexpr std::string_view EXTENSION = ".sav";

/// A name that could lead out of the folder is not; the operations below throw std::invalid_argument.
bool IsValidName(std::string_view fileName);

void SaveBinary(std::string_view data, std::string_view fileName);

/// A missing file gives the empty text. So does a damaged one, with a warning.
std::string LoadBinary(std::string_view fileName);

void DeleteFile(std::string_view fileName);

}  // namespace BinarySaver
}  // namespace tusk::framework
