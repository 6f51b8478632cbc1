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
/// The part of the way to the army's front that the view covers in a frame.
constexpr float kFollowPace = 0.03f;

/// Miners stay at home, so the front is where the fighting is.
std::optional<float> ArmyFront() {
    std::optional<float> front;
    for (const Ref<Unit>& unit : GameManager::Instance().dataInGame->listPlayerUnit) {
        if (unit->classType != ClassType::Miner) front = std::max(front, {unit->Position().x});
    }
    return front;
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
    glide = 0;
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
        Aim(Lerp(Focus(), ArmyFront().value_or(Focus()), kFollowPace));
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
