/*
 * Starts clips on a figure's skeleton, matches its skin to its health, and advances registered
 * skeletons in shared steps. Clip requests meet in PlayAnimation, which refuses an empty name or a
 * clip already playing. A skin change takes two calls: UpdateCharacterSkin chooses from the
 * health, then UpdateCombinedSkin puts the choice on and hands it to the figures in alike.
 * ManualUpdate gathers frame time and passes it on whole once a step is due.
 */
#include "battle/units/character_spine.h"

#include "battle/game_manager.h"
#include "battle/units/character_stats.h"
#include "engine/core/random.h"

namespace tusk {

TUSK_COMPONENT(CharacterSpine);
TUSK_COMPONENT(MixAndMatchSkin);
TUSK_COMPONENT(ManualUpdate);

void CharacterSpine::Describe(Fields& fields) {
    fields("idleAnim", clips.idleAnim)("runAnim", clips.runAnim)("winAnim", clips.winAnim);
    fields("digAnim", clips.digAnim)("summonAnim", clips.summonAnim)("spawnAnim", clips.spawnAnim);
    fields("knockBackAnim", clips.knockBackAnim)("swordBlowAnim", clips.swordBlowAnim);
    fields("strikeAnim", clips.strikeAnim)("effectAnim", clips.effectAnim);
    fields("normalAttackAnim", clips.normalAttackAnim)("dieAnim", clips.dieAnim)("blockAnim",
                                                                                 clips.blockAnim);
    fields("timeScaleDefault", timeScaleDefault)("skeleton", skeleton);
}

std::string_view CharacterSpine::AnyOf(const std::vector<std::string>& names) {
    return names.empty() ? std::string_view() : Use<Random>().Pick(names);
}

CharacterSpine::Entry CharacterSpine::Play(std::string_view name, bool isLoop, float speed) {
    const Entry entry = PlayAnimation(name, isLoop);
    // Without a new entry the speed is left alone, so asking for the current clip at another speed
    // changes nothing.
    if (entry) SetTimeSpeed(speed);
    return entry;
}

CharacterSpine::Entry CharacterSpine::PlayAnimation(std::string_view name, bool isLoop) {
    return name.empty() || IsPlayingAnimation(name) ? nullptr : skeleton->Play(name, isLoop);
}

CharacterSpine::Entry CharacterSpine::AddAnimation(std::string_view name, bool isLoop, float delay) {
    return name.empty() ? nullptr : skeleton->Queue(name, isLoop, delay);
}

void CharacterSpine::OnAnimationEvent(Owner owner, std::string_view name, std::function<void()> handler) {
    // The lambda keeps a view of the name, not a copy, so the text has to outlive the connection.
    skeleton->event.Connect(owner, [name, handler = std::move(handler)](std::string_view event) {
        if (event == name) handler();
    });
}

void MixAndMatchSkin::Describe(Fields& fields) {
    fields("baseSkin", baseSkin)("damage1", damage1)("damage2", damage2)("skeleton", skeleton);
    fields.IfNamed("alike", alike);
}

void MixAndMatchSkin::OnCreate() {
    stats = GetObject().GetInParents<CharacterStats>();
}

void MixAndMatchSkin::UpdateCharacterSkin() {
    // Once heavy, the health is no longer consulted until UpdateBaseSkin resets the choice. With a
    // maxHp of 200, 99 is heavy, 100 to 160 light, and 161 unhurt.
    if (chosen == Wounds::Heavy || stats->currentHp < 0.5f * stats->maxHp) {
        chosen = Wounds::Heavy;
    } else {
        chosen = stats->currentHp <= 0.8f * stats->maxHp ? Wounds::Light : Wounds::None;
    }
}

void MixAndMatchSkin::UpdateCombinedSkin() {
    // Marking the skin as worn before visiting the others ends the recursion: figures that list
    // each other find nothing left to change.
    if (std::exchange(worn, chosen) == chosen) return;
    const std::array<std::string_view, 2> skins{baseSkin, chosen == Wounds::Light ? damage1 : damage2};
    skeleton->SetSkins(std::span(skins).first(chosen == Wounds::None ? 1 : 2));
    for (const Ref<MixAndMatchSkin>& other : alike) {
        other->chosen = chosen;
        other->UpdateCombinedSkin();
    }
}

void ManualUpdate::Init(SkeletonAnimation& skeleton) {
    // The manual flag also marks a skeleton as registered, so a second Init does not list it
    // twice.
    if (!std::exchange(skeleton.manual, true)) components.emplace_back(skeleton);
}

void ManualUpdate::OnFrame() {
    if (!GameManager::Instance().isPlaying || timeBetweenFrames <= 0) return;
    accumulator += Time().delta;
    sinceLastStep += Time().delta;
    if (accumulator > timeBetweenFrames) {
        // The remainder sets when the next step falls due, while Step receives all the time since
        // the last one. At 1/24 s per step, a frame of 0.1 s leaves about 0.017 here but advances
        // the figures once by the full 0.1.
        accumulator = std::fmod(accumulator, timeBetweenFrames);
        Step(std::exchange(sinceLastStep, 0));
    }
    for (const Ref<SkeletonAnimation>& skeleton : components) {
        if (skeleton) skeleton->unstepped = sinceLastStep;
    }
}

void ManualUpdate::Step(float seconds) {
    // A clip's event may summon a figure, which joins the list and waits for the next step.
    for (const Ref<SkeletonAnimation>& skeleton : std::vector(components)) {
        if (!skeleton) continue;
        skeleton->unstepped = 0;
        skeleton->Advance(seconds);
    }
}

}  // namespace tusk
