/// bench: what a frame of a crowded battle costs. The figures only mean something in a release build.
#include <benchmark/benchmark.h>

#include "battle/ai/enemy_ai_controller.h"
#include "battle/battle_field.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "engine/content/content.h"
#include "engine/content/locate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_world.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

constexpr int kLevel = 5;
constexpr int kFramesToMeet = 300;

/// One army's share of every twenty actors.
constexpr std::array kMix{ClassType::Warrior, ClassType::Ranger,  ClassType::Knight, ClassType::Warrior,
                          ClassType::Ranger,  ClassType::Warrior, ClassType::Giant,  ClassType::Knight,
                          ClassType::Ranger,  ClassType::Mage};

Content& ShippedContent() {
    static const std::unique_ptr<Content> content = OpenShippedContent();
    return *content;
}

/// Two armies locked in the middle of the real field, in view. Nobody can die and summons are sent away
/// as they come, so that the count holds.
class Melee {
public:
    explicit Melee(int actors) {
        world.Provide(Preferences::InMemory());
        GameManager& manager = GameManager::Instance();
        manager.dataInGame->currentLevelPlaying = kLevel;
        Instantiate(Template("battle/field"));
        world.Step();
        world.Find<FieldDrag>()->LookAt(0);
        manager.SetUpMap();
        manager.GiveOrder(Status::Attack);
        for (int i = 0; i < actors / 2; ++i) AddPair(kMix[i % kMix.size()]);
        EnemyAIController::Instance().ChangeState(Status::Attack);
        for (int frame = 0; frame < kFramesToMeet; ++frame) Step();
    }

    void Step() {
        std::vector<Unit*> summons;
        ForEachUnit([&summons](Unit& unit) {
            unit.characterStats->currentHp = unit.characterStats->maxHp = 1e7f;
            if (unit.isSummonedUnit) summons.push_back(&unit);
        });
        for (Unit* summon : summons) summon->Vanish();
        world.Step();
    }

    /// The drawing would work these out; here every figure counts as seen.
    static void WorkOutPoses() {
        ForEachUnit([](Unit& unit) { benchmark::DoNotOptimize(&unit.spine->skeleton->CurrentPose()); });
    }

    static double Actors() {
        double count = 0;
        ForEachUnit([&count](Unit&) { ++count; });
        return count;
    }

    World world{ShippedContent()};

private:
    static void ForEachUnit(const auto& visit) {
        for (const Army army : {Army::Player, Army::Enemy}) {
            for (const Ref<Unit>& unit : GameManager::Instance().dataInGame->UnitsOf(army)) visit(*unit);
        }
    }

    static void AddPair(ClassType classType) {
        Random& random = Use<Random>();
        const float x = random.Float(3, 25);
        const float y = random.Float(kLaneFront, kLaneBack);
        PlacePlayerUnit(classType, Recruit::Trained, {-x, y});
        EnemyAIController::Instance().CreateEnemy(classType, {}, {x, y});
    }
};

void BattleFrame(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    while (state.KeepRunning()) {
        melee.Step();
        Melee::WorkOutPoses();
    }
    state.counters["actors"] = Melee::Actors();
}

/// Listing the frame's quads, poses included; what the graphics card then does is not.
void BattleDraw(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    DrawList list;
    size_t mostBatches = 0;
    while (state.KeepRunning()) {
        state.PauseTiming();
        melee.Step();
        state.ResumeTiming();
        DrawWorld(melee.world, list);
        mostBatches = std::max(mostBatches, list.Batches().size());
    }
    state.counters["actors"] = Melee::Actors();
    state.counters["batches"] = static_cast<double>(mostBatches);
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}

BENCHMARK(BattleFrame)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleDraw)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tusk

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return tusk::LoggedErrorCount() == 0 ? 0 : 1;
}
