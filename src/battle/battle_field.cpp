#include "battle/battle_field.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "battle/units/unit.h"
#include "engine/core/random.h"
#include "engine/draw/view.h"

namespace tusk {
namespace {

constexpr float kGlideKept = 0.92f;  ///< From one frame to the next.
constexpr float kUnitsPerNotch = 6;
/// The part of the way to the army that the view covers in a frame.
constexpr float kFollowPace = 0.03f;
/// The share of the army behind the front of its body, which the view keeps to under Attack and Defend:
/// the foremost few may fall without moving it much.
constexpr float kBodyFront = 0.75f;
/// The share behind its middle, which the view keeps to on the way home, and in sight under any order.
constexpr float kBodyMiddle = 0.5f;
/// How far the body may be behind the view, in views, before the army's moves back take the view along.
constexpr float kDeadZoneInViews = 1.f / 16;
/// How far the view may be ahead of the army's middle, in views, the way the order sends it: the middle
/// stays a sixth of the view inside its edge.
constexpr float kLeadInViews = 1.f / 3;

/// The place with that share of the sorted places behind it, between two of them where it falls between.
float Quantile(const std::vector<float>& sorted, float share) {
    const float rank = share * static_cast<float>(sorted.size() - 1);
    const auto below = static_cast<size_t>(rank);
    if (below + 1 == sorted.size()) return sorted.back();
    return Lerp(sorted[below], sorted[below + 1], rank - static_cast<float>(below));
}

/// The player's fighters, and where they stand along the field. Miners stay at home.
std::vector<FieldDrag::Fighter> Fighters() {
    std::vector<FieldDrag::Fighter> fighters;
    for (const Ref<Unit>& unit : GameManager::Instance().dataInGame->listPlayerUnit) {
        if (unit->classType != ClassType::Miner) fighters.push_back({unit.Get(), unit->Position().x});
    }
    return fighters;
}

/// Where they stand, from home outwards.
std::vector<float> Places(const std::vector<FieldDrag::Fighter>& fighters) {
    std::vector<float> xs;
    for (const FieldDrag::Fighter& fighter : fighters) xs.push_back(fighter.x);
    std::ranges::sort(xs);
    return xs;
}

/// How far most of the fighters have moved since they were seen before: one that fell or joined is no move.
float ArmyStep(const std::vector<FieldDrag::Fighter>& now, const std::vector<FieldDrag::Fighter>& before) {
    std::vector<float> steps;
    for (const FieldDrag::Fighter& fighter : now) {
        const auto was = std::ranges::find(before, fighter.unit, &FieldDrag::Fighter::unit);
        if (was != before.end()) steps.push_back(fighter.x - was->x);
    }
    std::ranges::sort(steps);
    return steps.empty() ? 0 : Quantile(steps, 0.5f);
}

}  // namespace

TUSK_COMPONENT(BattleField);
TUSK_COMPONENT(FieldDrag);

void BattleField::Region::Describe(Fields& fields) {
    fields("lastLevel", lastLevel)("backdrops", backdrops);
}

void BattleField::Describe(Fields& fields) {
    fields("statue", statue)("statueEnemy", statueEnemy)("TranFormTarget", TranFormTarget);
    fields("TranFormTargetEnemy", TranFormTargetEnemy)("Goldcreate", Goldcreate);
    fields("GoldEnemyCreate", GoldEnemyCreate)("tranFormRainArrow", tranFormRainArrow);
    fields("goldMap", goldMap)("textHpInGame", textHpInGame)("regions", regions);
}

void BattleField::OnStart() {
    const int level = GameManager::Instance().dataInGame->currentLevelPlaying;
    const auto region =
        std::ranges::find_if(regions, [level](auto& each) { return level <= each.lastLevel; });
    if (region != regions.end()) Instantiate(Use<Random>().Pick(region->backdrops), &GetObject());
}

void BattleField::OnDestroy() {
    // However the screen was left, its battle must not go on without it.
    GameManager* manager = GameManager::Existing();
    if (manager && manager->field == this) manager->ReloadMap();
}

void FieldDrag::Describe(Fields& fields) {
    fields("cameraTarget", cameraTarget)("edge", edge);
}

void FieldDrag::LookAt(float x) {
    isFollowingArmy = false;
    Aim(x);
}

void FieldDrag::FollowArmy() {
    isFollowingArmy = true;
    track.reset();
    glide = 0;
}

std::optional<float> FieldDrag::TrackArmy() {
    std::vector<Fighter> fighters = Fighters();
    if (fighters.empty()) return track ? std::optional(track->way * track->mark) : std::nullopt;
    // All is measured along the way that the order sends the army.
    const bool isGoingHome = GameManager::Instance().status == Status::GoHome;
    const float way = isGoingHome ? -1 : 1;
    const std::vector<float> xs = Places(fighters);
    const float body = way * Quantile(xs, isGoingHome ? kBodyMiddle : kBodyFront);
    const float middle = way * Quantile(xs, kBodyMiddle);
    if (!track || track->way != way) track = Track{way, fighters, body};

    // On with the body; back only with the army's own moves, once the body is a dead zone behind.
    const float width = Camera::Main()->VisibleRect().Size().x;
    const bool isBehind = body < track->mark - kDeadZoneInViews * width;
    const float back = isBehind ? std::min(0.f, way * ArmyStep(fighters, track->fighters)) : 0;
    track->mark = std::min(std::max(track->mark + back, body), middle + kLeadInViews * width);
    track->fighters = std::move(fighters);
    return way * track->mark;
}

void FieldDrag::Aim(float x) {
    const float limit = std::max(0.f, edge - Camera::Main()->VisibleRect().Size().x / 2);
    cameraTarget->position.x = std::clamp(x, -limit, limit);
}

void FieldDrag::OnStart() {
    Aim(-edge);
    Camera::Main()->GetObject().position.x = lastX = cameraTarget->position.x;
}

void FieldDrag::OnFrame() {
    // While held it learns the speed of the hand, and once let go it runs on with it.
    if (isDragged) {
        glide = Lerp(glide, cameraTarget->position.x - lastX, 0.4f);
    } else if (isFollowingArmy) {
        Aim(Lerp(Focus(), TrackArmy().value_or(Focus()), kFollowPace));
    } else {
        glide *= kGlideKept;
        Aim(cameraTarget->position.x + glide);
    }
    lastX = cameraTarget->position.x;
}

void FieldDrag::OnPointerDown(const PointerEvent& /*event*/) {
    glide = 0;
}

void FieldDrag::OnDrag(const PointerEvent& event) {
    isDragged = true;
    LookAt(cameraTarget->position.x - Camera::Main()->ToScreen().Inverse().Vector(event.delta).x);
}

void FieldDrag::OnDragEnd(const PointerEvent& /*event*/) {
    isDragged = false;
}

void FieldDrag::OnWheel(const PointerEvent& event) {
    LookAt(cameraTarget->position.x + (event.wheel.x - event.wheel.y) * kUnitsPerNotch);
}

}  // namespace tusk
