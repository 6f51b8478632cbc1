/// What stands between the battle's rules and a figure's skeleton: clips by role, damage skins, and the
/// stepper that moves all the armies' figures together.
#pragma once

#include <functional>

#include "engine/animation/skeleton_animation.h"

namespace tusk {

class CharacterStats;

/// A figure's clips by role. An empty name plays nothing, and one of a list is drawn at random.
struct SpineAnimationHold {
    std::string idleAnim, runAnim, winAnim, digAnim, summonAnim, spawnAnim, knockBackAnim;
    std::string swordBlowAnim, strikeAnim, effectAnim;
    std::vector<std::string> normalAttackAnim, dieAnim, blockAnim;
};

/// Sits beside a SkeletonAnimation. Each Play takes a speed, and does nothing if its clip is already the
/// current one; those that return the new entry then return none.
class CharacterSpine final : public Component {
public:
    using Entry = Ref<TrackEntry>;

    void Describe(Fields& fields) override;

    void PlayIdle(float speed = 1) { Play(clips.idleAnim, true, speed); }
    void PlayRun(float speed = 1) { Play(clips.runAnim, true, speed); }
    void PlayWin(float speed = 1) { Play(clips.winAnim, true, speed); }
    void PlayBlock(float speed = 1) { Play(AnyOf(clips.blockAnim), true, speed); }
    void PlayEffect(float speed = 1) { Play(clips.effectAnim, true, speed); }
    void PlayDie(float speed = 1) { Play(AnyOf(clips.dieAnim), false, speed); }
    void PlaySummond(float speed = 1) { Play(clips.summonAnim, false, speed); }
    void PlayStartSummond(float speed = 1) { Play(clips.spawnAnim, false, speed); }
    void PlayKnockBack(float speed = 1) { Play(clips.knockBackAnim, false, speed); }
    Entry PlayDig(float speed = 1) { return Play(clips.digAnim, false, speed); }
    Entry PlayNormalAttack(float speed = 1) { return Play(AnyOf(clips.normalAttackAnim), false, speed); }
    Entry PlaySwordBlow(float speed = 1) { return Play(clips.swordBlowAnim, false, speed); }
    Entry PlayStrike(float speed = 1) { return Play(clips.strikeAnim, false, speed); }

    Entry PlayAnimation(std::string_view name, bool isLoop);
    /// Queues it behind what is playing.
    Entry AddAnimation(std::string_view name, bool isLoop, float delay);
    bool IsPlayingAnimation(std::string_view name) const { return skeleton->IsPlaying(name); }

    void SetTimeSpeed(float percentWithDefault) {
        skeleton->timeScale = timeScaleDefault * percentWithDefault;
    }
    void PauseAnim() { skeleton->stateTimeScale = 0; }
    void ResumeAnim() { skeleton->stateTimeScale = timeScaleDefault; }

    /// Calls the handler whenever a clip reaches the event of that name, which must be a constant.
    void OnAnimationEvent(Owner owner, std::string_view name, std::function<void()> handler);

    Ref<SkeletonAnimation> skeleton;
    SpineAnimationHold clips;

private:
    static std::string_view AnyOf(const std::vector<std::string>& names);
    Entry Play(std::string_view name, bool isLoop, float speed);

    float timeScaleDefault = 1;
};

/// Dresses a figure in its wounds: light ones from 80 % of its health down, and below half heavy ones,
/// which stay however it heals.
class MixAndMatchSkin final : public Component {
public:
    void Describe(Fields& fields) override;

    /// These two only choose the skin.
    void UpdateBaseSkin() { chosen = Wounds::None; }
    void UpdateCharacterSkin();
    /// Puts the chosen skin on, if it is not the one being worn.
    void UpdateCombinedSkin();

    std::string baseSkin = "skin-base";
    std::string damage1 = "damage1";
    std::string damage2 = "damage2";

private:
    enum class Wounds { None, Light, Heavy };

    void OnCreate() override;

    Ref<SkeletonAnimation> skeleton;
    Ref<CharacterStats> stats;
    std::vector<Ref<MixAndMatchSkin>> alike;  ///< Figures that share its wounds, as a tower's archers do.
    Wounds chosen = Wounds::None;
    Wounds worn = Wounds::None;
};

/// Steps the figures of both armies, 24 times a second of game time, while a battle is on. It sits beside
/// the GameManager.
class ManualUpdate final : public Component {
public:
    /// Takes a figure over for the rest of the battle, through all its lives.
    void Init(SkeletonAnimation& skeleton);

    float timeBetweenFrames = 1.f / 24;
    std::vector<Ref<SkeletonAnimation>> components;

private:
    void OnFrame() override;
    void Step(float seconds);

    float accumulator = 0;
    float sinceLastStep = 0;
};

}  // namespace tusk
