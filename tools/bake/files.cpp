/*
 * Reads and writes whole files, and wraps zstd compression and GLib's SHA-256. File operations
 * that fail throw, whereas a failed decompression is returned as false.
 */
#include "files.h"

#include <glib.h>
#include <zstd.h>

#include <fstream>
#include <sstream>

namespace tusk::bake {

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays on one file system and replaces the
    // old file in one step. The random suffix keeps writers of the same file apart.
    const std::string draft = path.string() + "." + std::to_string(g_random_int());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, and that can fail too, so the check comes after it.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

std::string Compress(std::span<const std::uint32_t> pixels) {
    constexpr int kLevel = 3;
    // The bound covers the worst case; the resize then trims the string to the bytes used.
    std::string bytes(ZSTD_compressBound(pixels.size_bytes()), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size_bytes(), kLevel));
    return bytes;
}

bool Decompress(std::string_view bytes, std::span<std::uint32_t> pixels) {
    // zstd reports an error as a very large size, so this one comparison catches both damaged data
    // and a wrong length.
    return ZSTD_decompress(pixels.data(), pixels.size_bytes(), bytes.data(), bytes.size()) ==
           pixels.size_bytes();
}

std::string Digest(std::string_view bytes) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                    bytes.size()),
        g_free);
    return digest.get();
}

}  // namespace tusk::bake
