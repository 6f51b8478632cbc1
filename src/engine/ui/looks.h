/// Small motions that keep a screen alive without any code. They change only how their object is
/// drawn, on real time: its place and its hit area stay put, and a pause does not stop them.
#pragma once

#include "engine/core/component.h"

namespace tusk {

/// Makes whatever is drawn next larger or smaller about a point of the object's.
void ScaleAbout(Painter& painter, Vec2 centre, float scale);

/// Grows, slides and fades into place whenever it is switched on.
class PopIn final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    /// Plays it again, to greet a change.
    void Replay() { startedAt = Time().realNow; }

    float delay = 0;
    float seconds = 0.3f;
    float scale = 0.7f;  ///< To start from.
    Vec2 from{};         ///< To start from, beside its place.
    bool fade = true;

protected:
    void OnEnable() override { Replay(); }

private:
    double startedAt = 0;
};

/// Breathes in and out.
class Pulse final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    float amount = 0.06f;  ///< Of its size.
    float fade = 0;        ///< Of its opacity.
    float period = 1.2f;
};

/// Floats to and fro, and may rock about its pivot. Each keeps its own beat.
class Bob final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    Vec2 reach{0, 8};
    float degrees = 0;
    float period = 2;
};

/// Turns about its pivot.
class Spin final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    float speed = -20;  ///< Degrees a second.
};

/// Sails sideways, like a cloud, and comes round again.
class Drift final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restyle(Painter& painter) const override;

    float speed = 12;
    float span = 3200;  ///< The width that it crosses, centred on its anchor.

protected:
    void OnEnable() override { startedAt = Time().realNow; }

private:
    double startedAt = 0;
};

}  // namespace tusk
