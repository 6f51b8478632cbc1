#include "engine/audio/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace tusk {
namespace {

constexpr size_t kPageHeader = 27, kIdentification = 16;

template <class Number>
Number LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (size_t i = sizeof(Number); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<Number>(value);
}

auto Open(const std::string& path) {
    return std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>(
        stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close);
}

}  // namespace

/// The sample rate is in the identification header, which opens the first page, and the length in
/// samples is the granule position of the last page. Setting up a decoder to find them would take
/// much longer than this reading, and a screen may name dozens of sounds.
float VorbisSeconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string start(kPageHeader + 255 + kIdentification, '\0');
    if (!file.read(start.data(), kPageHeader)) return 0;
    const auto segments = static_cast<unsigned char>(start[kPageHeader - 1]);
    if (!start.starts_with("OggS") || !file.read(&start[kPageHeader], segments + kIdentification)) return 0;
    const std::string_view identification = std::string_view(start).substr(kPageHeader + segments);
    if (!identification.starts_with("\x01vorbis")) return 0;
    const auto rate = LittleEndian<std::uint32_t>(identification.substr(12));

    // A page is at most 64 KiB long. The last that has a position gives the length, even if the file
    // was cut short.
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg(), tailLength = std::min<std::streamoff>(length, 65536);
    std::string tail(static_cast<size_t>(tailLength), '\0');
    if (!file.seekg(length - tailLength).read(tail.data(), tailLength)) return 0;
    for (size_t from = std::string::npos, page = 0; (page = tail.rfind("OggS", from)) != std::string::npos;
         from = page - 1) {
        const auto samples = tail.size() - page >= kPageHeader && tail[page + 4] == 0
                                 ? LittleEndian<std::int64_t>(std::string_view(tail).substr(page + 6))
                                 : -1;
        if (samples >= 0) return rate > 0 ? static_cast<float>(static_cast<double>(samples) / rate) : 0;
        if (page == 0) break;
    }
    return 0;
}

Samples DecodeVorbis(const std::string& path) {
    const auto file = Open(path);
    if (!file) return {};
    const stb_vorbis_info info = stb_vorbis_get_info(file.get());
    const int channels = std::min(info.channels, 2);
    std::vector<std::int16_t> data(size_t{stb_vorbis_stream_length_in_samples(file.get())} * channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(file.get(), channels, data.data(),
                                                                static_cast<int>(data.size()));
    data.resize(static_cast<size_t>(frames) * channels);
    return {channels, static_cast<int>(info.sample_rate), std::move(data)};
}

}  // namespace tusk
