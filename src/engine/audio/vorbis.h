/// Reads Ogg Vorbis files. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tusk {

struct Samples {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> interleaved;
};

/// The length, without decoding; 0 for a file that cannot be read.
float VorbisSeconds(const std::string& path);

/// Mono or stereo; empty for a file that cannot be read.
Samples DecodeVorbis(const std::string& path);

}  // namespace tusk
