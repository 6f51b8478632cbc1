#include "engine/audio/vorbis.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <memory>

namespace tusk {
namespace {

auto Open(const std::string& path) {
    return std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>(
        stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close);
}

}  // namespace

float VorbisSeconds(const std::string& path) {
    const auto file = Open(path);
    return file ? stb_vorbis_stream_length_in_seconds(file.get()) : 0;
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
