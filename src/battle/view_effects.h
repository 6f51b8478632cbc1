/// Things on the battle screen that are only for show. Each runs on its own timing.
#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/draw/text.h"

namespace tusk {

class ParticleSystem;

/// A number that floats off an actor. A DestroyMe beside it gives it back to its pool.
class TextHpInGame final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It jumps to the side of `direction` or, for 0, rises.
    void InitData(double value, bool isLose, int direction);
    void InitDataGold(double value, int direction);

    Ref<Text> healthTxt;

private:
    void Show(std::string text, Color color, int direction);

    Ref<Object> goldIcon;
    Color loseHealthColor, regenHealthColor, goldColor;
    Vec2 targetScale{0.5f, 0.5f};
};

/// A text that gives itself back to the simple pool.
class AutoDespawnObject final : public Component {
public:
    void Describe(Fields& fields) override;

    void TextShow(std::string text, int colorset, float timeDespawn);
    void SetDespawnTime(float time);

private:
    Routine DespawnAfter(float seconds);

    Ref<Text> TextMesh;
    std::vector<Color> ColorPreset;
};

/// The bonus spell's treasure: whenever it is shown it bursts open, flies to the counter and hides.
class BonusGold final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayBonus() { PlayAnimation(BonusGoldAnim, false); }
    void PlayAnimation(std::string_view animationName, bool isLoop);

private:
    void OnEnable() override;

    Ref<SkeletonAnimation> spine;
    std::string BonusGoldAnim;
    Ref<Object> tfbase, tfReset;
};

/// Draws the particles of its object to a target, and hides it once they have all arrived.
class ParticleToTarget final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();

    Ref<Object> Target;
    int Number = 0;
    float Delay = 0;
    float Speed = 0;  ///< The part of the remaining way that each frame covers.

private:
    void OnEnable() override { Play(); }
    void OnFrame() override;

    Ref<ParticleSystem> system;
    float delayLeft = 0;
};

/// Keeps the distance from its target that it was created with.
class CameraFollow final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Object> Target;
    float Speed = 0;  ///< The part of the remaining way that each frame covers.

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 offset{};
};

/// Slides a whole object with the camera: 0 leaves it on the field, and 1 pins it to the view.
class Parallax final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { startpos = GetObject().position.x; }
    void OnLateFrame() override;

    Ref<Object> cam;
    float parallaxEffect = 0;
    float startpos = 0;
};

/// An editing aid that turns the faces of a mesh round.
class FlipMesh final : public Component {
public:
    void Describe(Fields& fields) override;

    void FlipMeshContext() { std::ranges::reverse(triangles); }

    std::vector<int> triangles;  ///< Three corners each.
};

/// The ice round a frozen enemy.
class FreezeSpell final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayFreeze() { PlayAnimation(freezeAnim, false); }
    void PlayAnimation(std::string_view animationName, bool isLoop);

private:
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string freezeAnim;
};

}  // namespace tusk
