/*
 * Keeps each text in a file of its own behind a header line that records its length, and uses that
 * line to tell a whole file from a damaged one. Saving checks the name, puts the header in front
 * and hands the result to ReplaceWholeFile, which writes a draft and renames it over the target.
 * Loading builds the header again from the bytes that follow the first line and compares the two.
 */
#include "framework/savers/binary_saver.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/device.h"

namespace tusk::framework {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

[[noreturn]] void ThrowFileError(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

File Open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) ThrowFileError(path);
    return file;
}

std::string HeaderFor(std::string_view data) {
    return fmt::format("TUSKSAV 1 {}\n", data.size());
}

std::string PathOf(std::string_view fileName) {
    if (!BinarySaver::IsValidName(fileName)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", fileName));
    }
    return std::filesystem::path(Use<DataFolder>().path) /
           std::string(fileName).append(BinarySaver::EXTENSION);
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    // Only a regular file has a size, and so an end that is sure to come.
    std::string text(std::filesystem::file_size(path), '\0');
    const File file = Open(path, "rb");
    if (std::fread(text.data(), 1, text.size(), file.get()) != text.size()) ThrowFileError(path);
    return text;
}

void ReplaceWholeFile(const std::string& path, std::string_view text) {
    const std::string draft = path + ".new";
    const File file = Open(draft, "wb");
    // The order matters: the bytes are flushed and synced before the rename puts them under the
    // real name. The chain stops at the first failure, so a draft that was not fully written does
    // not replace the old file.
    const bool replaced = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                          std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (replaced) return;
    // Removing the draft may change errno, so the cause is kept first.
    const int cause = errno;
    std::remove(draft.c_str());
    throw std::system_error(cause, std::generic_category(), path);
}

namespace BinarySaver {

bool IsValidName(std::string_view fileName) {
    using namespace std::string_view_literals;
    // The sv literal keeps the zero byte as a character to look for, where a plain C string would
    // end at it.
    return !fileName.empty() && fileName.find_first_of("/\\\0"sv) == std::string_view::npos;
}

void SaveBinary(std::string_view data, std::string_view fileName) {
    ReplaceWholeFile(PathOf(fileName), HeaderFor(data).append(data));
}

std::string LoadBinary(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    if (!std::filesystem::exists(path)) return {};

    const std::string record = ReadWholeFile(path);
    // Without a newline, find gives npos, and adding 1 wraps to 0, so the whole record counts as
    // data. The test below then fails, since the header ends in a newline.
    std::string data = record.substr(record.find('\n') + 1);
    // For "abc" the header says 3. If the file was cut to "ab", the header built here says 2, and
    // the record does not start with it.
    if (record.starts_with(HeaderFor(data))) return data;
    LogWarning("{} is damaged, or from a newer version", path);
    return {};
}

void DeleteFile(std::string_view fileName) {
    std::filesystem::remove(PathOf(fileName));
}

}  // namespace BinarySaver
}  // namespace tusk::framework
