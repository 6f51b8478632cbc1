/// A seeded random source that gives the same numbers on every machine. The game's own is
/// `Use<Random>()`; what is only for show keeps a private one, so as not to disturb it.
#pragma once

#include <cstdint>
#include <iterator>

namespace tusk {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// From `min` up to, but never, `max`. An empty range gives `min`.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    /// From `min` to `max`, both included.
    float Float(float min, float max) {
        return min + (max - min) * (static_cast<float>(Next() >> 40) / 0xffffff);
    }

    /// From 0 up to, but never, 1.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    /// 64 fresh bits (SplitMix64).
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

private:
    std::uint64_t state;
};

}  // namespace tusk
