/// Throws out short-lived copies of one picture, on the field or on a canvas; docs/effects.md has the
/// fields. It is only for show: it has its own random stream, so no effect changes how a battle goes.
#pragma once

#include <span>
#include <vector>

#include "engine/content/enum_names.h"
#include "engine/core/random.h"
#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace tusk {

/// Each particle draws its own value from it. Written as `[min, max]`, or as one number.
struct Range {
    float min = 0;
    float max = 0;
};

void ReadValue(const Data& data, Range& value);

/// Where in the emitter's area particles are born; a ring is the rim of the ellipse.
enum class EmitterShape { Box, Ellipse, Ring };
constexpr auto NamesOf(EmitterShape) {
    return std::array{"Box", "Ellipse", "Ring"};
}

struct Particle {
    Vec2 position{};  ///< In the emitter's coordinates, or the world's with `worldSpace`.
    Vec2 velocity{};
    Color startColor;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float phase = 0;  ///< Keeps neighbours from swaying in step.
};

class ParticleSystem final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// Starts emitting from the beginning, as switching it on does. Live particles stay.
    void Play();
    /// Live particles live out their time.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }

    /// The live particles, oldest first, to read or change. Valid until the next frame.
    std::span<Particle> Particles() { return particles; }
    void SetParticles(std::vector<Particle> replacements) { particles = std::move(replacements); }

    Picture picture;
    bool additive = false;
    bool worldSpace = false;  ///< Particles stay behind when the emitter moves.
    bool realTime = false;
    bool playOnEnable = true;

    // When particles are born
    float delay = 0;
    float duration = 1;  ///< Of one pass.
    bool loop = false;
    bool prewarm = false;  ///< Starts as if it had been running for a lifetime.
    bool emissionEnabled = true;
    int burst = 0;   ///< At the start of each pass.
    float rate = 0;  ///< A second.
    int maxParticles = 1000;
    int seed = 0;  ///< Unless 0, every play is the same, and systems that share it match one for one.

    // How they start
    EmitterShape shape = EmitterShape::Box;
    Vec2 area{};
    Range startLifetime{1, 1};
    Range direction{0, 360};
    Range speed;
    float expansion = 0;  ///< Further speed away from the centre, for each unit of distance from it.
    Range size{1, 1};     ///< Times the picture's own.
    Range rotation;
    Range spin;
    std::vector<Color> startColor;  ///< A gradient, of which each takes a random point.

    // How they go on. Each list is a curve of evenly spaced keys.
    float gravity = 0;
    float drag = 0;
    float sway = 0;        ///< How far they swing from side to side.
    bool tumble = false;   ///< They turn over like paper.
    bool aligned = false;  ///< They point the way they fly.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

private:
    Rect Extent(float pixel) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Advance(float seconds);
    void MoveParticles(float seconds);
    int TakeBirths(float seconds);
    void Emit(int count);
    Particle MakeParticle();
    Vec2 PointInShape();
    float Roll(Range range) { return random.Float(range.min, range.max); }
    Affine PlaceOf(const Particle& particle, float pixel) const;

    std::vector<Particle> particles;
    Random random;
    double elapsed = 0;
    bool playing = false;
};

}  // namespace tusk
