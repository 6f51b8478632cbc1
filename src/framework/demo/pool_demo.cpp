#include "framework/demo/pool_demo.h"

#include "engine/core/random.h"

namespace tusk::framework {
namespace {

constexpr int kInitialCopies = 3;
constexpr float kBenchmarkSeconds = 15;

}  // namespace

void ExampleAssetsCollection::Describe(Fields& fields) {
    fields("icons", icons).IfNamed("gameobjects", gameobjects)("prefabs", prefabs);
}

TUSK_COMPONENT(ExamplePoolsManager);

void ExamplePoolsManager::Describe(Fields& fields) {
    fields("redCubePrefab", redCubePrefab)("blueCubePrefab", blueCubePrefab);
    fields("greenCubePrefab", greenCubePrefab);
    fields("spherePrefab", spherePrefab)("mBuiltInPool", *mBuiltInPool);
}

void ExamplePoolsManager::Init() {
    mPoolsContainerTransform.emplace("Pools", kInitialCopies, &GetObject());
    mBuiltInPool->SetParent(Pools().container.Get());
    Pools().Add(mBuiltInPool);
}

Object& ExamplePoolsManager::Spawn(Object& prefab, Vec2 position) {
    Object& copy = Pools().Spawn(prefab, position);
    const auto& active = Pools().Get(prefab).ActiveList();
    // Its countdown goes with it, or that would cut short whoever is handed the object next.
    if (std::ssize(active) > kMaxActive) Release(*active.front(), 0);
    return copy;
}

void ExamplePoolsManager::Release(Object& object, float countdown) {
    if (countdown == 0) {
        UnRegistereWait(InstanceId(object));
        return Release(object);
    }
    auto event = std::make_shared<CountdownEvent>(InstanceId(object));
    event->waitTime = countdown;
    event->doSomething = [this, target = Ref(object)](float /*overshoot*/) {
        if (target) Release(*target);
    };
    RegisterWait(std::move(event));
}

void ExamplePoolsManager::RegisterWait(std::shared_ptr<CountdownEvent> event) {
    mCountdownEventsManager.Register(std::move(event));
    SetEnabled(true);
}

void ExamplePoolsManager::OnStart() {
    Benchmark::Instance().StartBenchmark(kBenchmarkSeconds, [](int fps, int minFps, int maxFps) {
        LogInfo("Benmark Finished: FPS:{} MinFPS:{} MaxFPS:{}", fps, minFps, maxFps);
    });

    const auto counter = std::make_shared<int>(0);
    WaitUtil::Start(this, 3, [](float) { LogInfo("Wait 3s"); });
    WaitUtil::Start(this, 5, [](float) { LogInfo("Wait 5f"); });
    WaitUtil::Start(this, 7, [](float) { LogInfo("Wait 7f"); });
    WaitUtil::Start(this, 9, [counter](float) {
        LogInfo("Wait 9f");
        *counter = 9;
    });
    WaitUtil::Start(
        this, [counter] { return *counter == 9; }, [] { LogInfo("Wait till a = 9"); });
}

void ExamplePoolsManager::OnFrame() {
    mFPSCounter.Update(Time().delta);
    if (mFPSCounter.updated) LogInfo("FPS: {}", mFPSCounter.fps);
}

TUSK_COMPONENT(PoolDemoPanel);

void PoolDemoPanel::Describe(Fields& fields) {
    fields("stage", stage)("backBtn", backBtn)("shapeButtons", shapeButtons)("status", status);
    fields("secondsOnStage", secondsOnStage);
}

void PoolDemoPanel::OnStart() {
    stage->Init();
    const Ref<Object> prefabs[] = {stage->redCubePrefab.Original(), stage->blueCubePrefab.Original(),
                                   stage->greenCubePrefab.Original(), stage->spherePrefab};
    for (size_t index = 0; index < std::size(prefabs); ++index) {
        shapeButtons.at(index)->onClick.Connect(this, [this, prefab = prefabs[index]] { Drop(*prefab); });
    }
    backBtn->onClick.Connect(this, [] { World::Current().LoadScreen("Home"); });
}

void PoolDemoPanel::OnLateFrame() {
    const size_t inUse = stage->Pools().GetActiveList().size();
    status->text = fmt::format("{} in use, {} spare", inUse, stage->Pools().container->ChildCount() - inUse);
}

void PoolDemoPanel::Drop(Object& prefab) {
    const Rect room = stage->GetObject().WorldRect();
    const Vec2 spot{Use<Random>().Float(room.min.x, room.max.x), Use<Random>().Float(room.min.y, room.max.y)};
    stage->Release(stage->Spawn(prefab, spot), secondsOnStage);
}

}  // namespace tusk::framework
