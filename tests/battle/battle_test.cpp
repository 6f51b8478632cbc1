/*
 * Sets up the battlefield for the tests and runs its frames. OpenField has to come first: it
 * replaces the world's contents and hands the fake screen to the manager, on which the other
 * helpers rely. Orders and units go to GameManager or EnemyAIController by army, so one test can
 * serve both sides.
 */
#include "battle/battle_test.h"

namespace tusk {
namespace {

constexpr float kSturdyHealth = 1e6f;

}  // namespace

void BattleTest::OpenField(int level, bool guided) {
    for (const auto& root : world.Roots()) {
        if (!root->name.starts_with("(singleton)")) root->Destroy();
    }
    // Lets the destroyed roots go before a new field takes their place.
    RunFrames(1);
    Books().currentLevelPlaying = level;
    screen = world.CreateObject("screen").Add<FakeScreen>();
    screen->isTutorial = guided;
    Manager().screen = *screen;
    Manager().savedailyquest = *screen;
    Instantiate(Template("battle/field"));
    RunFrames(1);
    Manager().SetUpMap();
    Commander().statusEnemy = Status::Init;
}

void BattleTest::GiveOrder(Army army, Status order) {
    army == Army::Player ? Manager().GiveOrder(order) : Commander().ChangeState(order);
}

Unit& BattleTest::Place(Army army, ClassType classType, Vec2 position) {
    if (army == Army::Player) return PlacePlayerUnit(classType, Recruit::Trained, position);
    return Commander().CreateEnemy(classType, {}, position);
}

Unit& BattleTest::PlaceDummy(Army army, ClassType classType, Vec2 position) {
    Unit& unit = Place(army, classType, position);
    MakeSturdy(unit);
    unit.SetEnabled(false);
    unit.spine->PlayIdle();
    return unit;
}

void BattleTest::MakeSturdy(CharacterMain& actor) {
    actor.characterStats->currentHp = actor.characterStats->maxHp = kSturdyHealth;
}

float BattleTest::DamageTaken(const CharacterMain& actor) {
    return actor.characterStats->maxHp - actor.characterStats->currentHp;
}

// The condition is tested before each step and once more at the end, so zero seconds still gives
// an answer without stepping.
bool BattleTest::RunUntil(float seconds, const std::function<bool()>& condition) {
    for (int frame = RoundToInt(seconds / Clock::kStep); frame > 0 && !condition(); --frame) world.Step();
    return condition();
}

}  // namespace tusk
