/// The screen "PoolDemo", which shows the pools, the countdowns and the frame counters at work.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "framework/common/assets_list.h"
#include "framework/common/scene_instance.h"
#include "framework/pools/pools_container.h"
#include "framework/timing/frame_rate.h"

namespace tusk::framework {

using BuiltInTransformPool = CustomPool<Object>;

/// An example of authoring lists of assets.
struct ExampleAssetsCollection {
    void Describe(Fields& fields);

    SpritesList icons;
    std::vector<Ref<Object>> gameobjects;
    PrefabsList prefabs;
};

/// Hands out shapes, no more than ten of a kind at once, and takes them back now or after a while.
class ExamplePoolsManager final : public Component {
public:
    static constexpr int kMaxActive = 10;

    /// The one in the open screen, or none.
    static ExamplePoolsManager* Instance() { return Use<SceneInstance<ExamplePoolsManager>>().Find(); }

    void Describe(Fields& fields) override;

    /// Must come before anything is spawned or released.
    void Init();
    PoolsContainer<Object>& Pools() { return mPoolsContainerTransform.value(); }

    Object& Spawn(Object& prefab, Vec2 position);
    Object& Spawn(Object& prefab, const Object& at) { return Spawn(prefab, at.WorldPosition()); }

    /// A second delayed release of one object starts its countdown again, and a countdown of 0 cancels it.
    void Release(Object& object) { Pools().Release(object); }
    void Release(Object& object, float countdown);

    void RegisterWait(std::shared_ptr<CountdownEvent> event);
    void UnRegistereWait(int id) { mCountdownEventsManager.UnRegister(id); }

    Template redCubePrefab, blueCubePrefab, greenCubePrefab;
    Ref<Object> spherePrefab;  ///< It stands in the scene, and is the original of `mBuiltInPool`.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { mCountdownEventsManager.LateUpdate(); }

    std::shared_ptr<BuiltInTransformPool> mBuiltInPool = std::make_shared<BuiltInTransformPool>();
    std::optional<PoolsContainer<Object>> mPoolsContainerTransform;
    CountdownEventsManager mCountdownEventsManager;
    FPSCounter mFPSCounter;
};

/// The demo's controls: a button for each shape, which drops one on the stage for a few seconds.
class PoolDemoPanel final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Drop(Object& prefab);

    Ref<ExamplePoolsManager> stage;
    Ref<Button> backBtn;
    std::vector<Ref<Button>> shapeButtons;
    Ref<Text> status;
    float secondsOnStage = 0;
};

}  // namespace tusk::framework
