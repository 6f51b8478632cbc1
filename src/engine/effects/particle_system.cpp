/*
 * Runs a particle effect: births, motion and drawing. Play resets the clock, and each late frame
 * Advance moves the live particles, counts the births now due and emits them. Emit makes particles
 * in the emitter's coordinates and, with worldSpace, converts them once to the world's; Draw and
 * Extent undo that with the inverse of the object's transform. Randomness comes from the system's
 * own stream, so the order of rolls is part of the result.
 */
#include "engine/effects/particle_system.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"

namespace tusk {

TUSK_COMPONENT(ParticleSystem);

namespace {

constexpr float kPrewarmStep = 0.1f;
// Radians a second.
constexpr float kSwaySpeed = 2;
constexpr float kTumbleSpeed = 7;

// Reads a curve of evenly spaced keys at t from 0 to 1. With three keys and t = 0.75, at is 1.5,
// so the result is halfway between the second and the third. At t = 1 the next key would be past
// the end, which the min prevents.
template <class T>
T Sample(const std::vector<T>& keys, float t, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const size_t last = keys.size() - 1;
    const float at = Clamp01(t) * static_cast<float>(last);
    const auto before = static_cast<size_t>(at);
    return Lerp(keys[before], keys[std::min(before + 1, last)], at - static_cast<float>(before));
}

}  // namespace

void ReadValue(const Data& data, Range& value) {
    // Goes through Vec2, so a Range can be written in the forms that Vec2 accepts.
    const Vec2 ends = Read<Vec2>(data);
    value = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    fields("picture", picture)("color", color)("additive", additive);
    fields("worldSpace", worldSpace)("realTime", realTime)("playOnEnable", playOnEnable);
    fields("delay", delay)("duration", duration)("loop", loop)("prewarm", prewarm);
    fields("emissionEnabled", emissionEnabled)("burst", burst)("rate", rate);
    fields("maxParticles", maxParticles)("seed", seed);
    fields("shape", shape)("area", area)("startLifetime", startLifetime)("startColor", startColor);
    fields("direction", direction)("speed", speed)("expansion", expansion);
    fields("size", size)("rotation", rotation)("spin", spin);
    fields("gravity", gravity)("drag", drag)("sway", sway)("tumble", tumble)("aligned", aligned);
    fields("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("colorOverLife", colorOverLife);
}

void ParticleSystem::OnCreate() {
    // The stream for systems without a seed; Play replaces it when there is one.
    random = Random(Serial());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // With seed 0 the stream goes on from where the last play left it, so plays differ.
    if (seed != 0) random = Random(static_cast<std::uint64_t>(seed));
    playing = true;
    elapsed = 0;
    if (!prewarm) return;
    // Runs the ordinary steps ahead of time, about 20 of them for a longest lifetime of 2. The
    // clock runs with them, so this time also counts towards the delay and the duration.
    for (float warmed = 0; warmed < startLifetime.max; warmed += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::OnLateFrame() {
    Advance(realTime ? Clock::kStep : Time().delta);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that newborn particles are drawn at age 0 where they were born. It
    // also comes before the check of playing, which lets particles finish after Stop.
    MoveParticles(seconds);
    if (!playing) return;
    const int births = TakeBirths(seconds);
    if (emissionEnabled && births > 0) Emit(births);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Dividing keeps the factor above 0 for any drag from 0 up, so a long step slows a particle
    // without reversing it. Drag 2 over half a second keeps half the speed.
    const float speedKept = 1 / (1 + drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

/// Counts from the start of the play each time, so that no step size loses or repeats a particle.
int ParticleSystem::TakeBirths(float seconds) {
    // All births up to a time. Looping with burst 5, rate 10 and duration 1, it gives 5 at 0.05
    // seconds and 2 * 5 + 10 = 20 at 1.05. Without a loop the time stops at the duration, and with
    // it the rate.
    const auto bornBy = [this](double time) {
        if (time <= 0) return 0.0;
        const bool repeats = loop && duration > 0;
        const double passes = repeats ? std::ceil(time / duration) : 1;
        return passes * burst + std::floor(rate * (loop ? time : std::min<double>(time, duration)));
    };
    const double before = bornBy(elapsed - delay);
    elapsed += seconds;
    // Advance still emits the births of the step that ends the play, since the count below does
    // not look at playing.
    playing = loop || elapsed - delay <= duration;
    // The clock has moved on whatever becomes of this count, so births that come due while
    // emission is disabled are not made up later.
    return static_cast<int>(bornBy(elapsed - delay) - before);
}

void ParticleSystem::Emit(int count) {
    const Affine space = worldSpace ? GetObject().WorldTransform() : Affine{};
    // Births over the limit are dropped, not put off.
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) {
        Particle& particle = particles.emplace_back(MakeParticle());
        particle.position = space * particle.position;
        // A velocity takes the turn and scale of the emitter but not its place.
        particle.velocity = space.Vector(particle.velocity);
    }
}

/// It always rolls the same number of times, which keeps systems with one seed in step.
Particle ParticleSystem::MakeParticle() {
    Particle particle;
    particle.position = PointInShape();
    const Vec2 heading = Direction(Roll(direction));
    // The position is still relative to the emitter's centre here, as expansion needs. This must
    // stay ahead of the conversion in Emit.
    particle.velocity = heading * Roll(speed) + particle.position * expansion;
    // The roll is made even when there are no colours, to keep the count of rolls the same.
    particle.startColor = Sample(startColor, Roll({0, 1}), kWhite);
    // At least one step, so that age / lifetime does not divide by zero.
    particle.lifetime = std::max(Roll(startLifetime), Clock::kStep);
    particle.size = Roll(size);
    particle.rotation = Roll(rotation);
    particle.spin = Roll(spin);
    particle.phase = Roll({0, 2 * kPi});
    return particle;
}

Vec2 ParticleSystem::PointInShape() {
    const float u = Roll({0, 1});
    // A ring has no use for this one, but rolls it to stay in step with the other shapes.
    const float v = Roll({0, 1});
    if (shape == EmitterShape::Box) return Vec2{u - 0.5f, v - 0.5f} * area;
    // The square root spreads them evenly instead of crowding the centre.
    const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(v);
    // The area is the full width and height, hence the half: an area of 4 x 2 gives an ellipse
    // reaching 2 sideways and 1 up.
    return Direction(u * 360) * (reach / 2) * area;
}

void ParticleSystem::Draw(Painter& painter) const {
    if (!picture || particles.empty()) return;
    // A copy, so that the caller's transform stays as it was.
    Painter brush = painter;
    // World positions already include the object's transform, so it is cancelled here to avoid
    // applying it twice.
    if (worldSpace) brush.transform = painter.transform * GetObject().WorldTransform().Inverse();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        Color tint = color * particle.startColor * Sample(colorOverLife, life, kWhite);
        tint.a *= Sample(alphaOverLife, life, 1.f);
        brush.Draw(picture, PlaceOf(particle, painter.pixel), tint,
                   additive ? Blend::Additive : Blend::Normal);
    }
}

Rect ParticleSystem::Extent(float pixel) const {
    const Affine toLocal = worldSpace ? GetObject().WorldTransform().Inverse() : Affine{};
    // Starts from the emitter's area, so there is an extent even with no particles.
    Rect extent = Rect::Around({}, area);
    for (const Particle& particle : particles) {
        const Rect own = Rect::Around(toLocal * particle.position, picture.Size() * pixel * particle.size);
        extent = {{std::min(extent.min.x, own.min.x), std::min(extent.min.y, own.min.y)},
                  {std::max(extent.max.x, own.max.x), std::max(extent.max.y, own.max.y)}};
    }
    return extent;
}

Affine ParticleSystem::PlaceOf(const Particle& particle, float pixel) const {
    Vec2 position = particle.position;
    // Added to the drawn place alone. The stored position stays free of it, so the swing does not
    // build up.
    if (sway != 0) position.x += sway * std::sin(particle.phase + particle.age * kSwaySpeed);
    Vec2 scale(particle.size * Sample(sizeOverLife, particle.age / particle.lifetime, 1.f));
    // The height shrinks to nothing and then turns negative, which shows the picture flipped. A
    // full turn takes 2 * pi / 7, about 0.9 seconds.
    if (tumble) scale.y *= std::cos(particle.phase + particle.age * kTumbleSpeed);
    const float heading = aligned ? AngleOf(particle.velocity) : 0;
    return Affine::From(position / pixel, particle.rotation + heading, scale);
}

}  // namespace tusk
