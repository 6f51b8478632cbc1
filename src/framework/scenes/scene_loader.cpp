/*
 * Runs each load or unload as two coroutines that share one SceneOperation. Load or Unload does
 * the work and moves the operation's progress on, while Follow turns that progress into reports
 * for the caller and, if asked to, gives the leave to activate. Screens that are added to the open
 * one are kept by name in AddedScreens, where UnloadScene finds the root it has to destroy.
 */
#include "framework/scenes/scene_loader.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/log.h"

namespace tusk::framework::SceneLoader {
namespace {

using Operation = std::shared_ptr<SceneOperation>;

/// The part of the bar that is kept for waiting out a fixed load time.
constexpr float kTailShare = 0.2f;

/// Each screen that was added to the open one hangs from a root of its own, which the next load destroys.
struct AddedScreens {
    // Drops the roots that have been destroyed before giving out the map, so a lookup by name
    // finds living screens only. A name may occur twice, since the plain additive LoadScene
    // doesn't ask whether the screen is there already.
    static std::multimap<std::string, Ref<Object>>& Roots() {
        auto& roots = Use<AddedScreens>().roots;
        std::erase_if(roots, [](const auto& entry) { return !entry.second; });
        return roots;
    }

    std::multimap<std::string, Ref<Object>> roots;
};

struct Audience {
    void Report(float progress) const {
        if (onProgress && owner.IsAlive()) Guarded(owner.GetEntity(), [&] { onProgress(progress); });
    }

    void Complete() const {
        Report(1);
        if (onCompleted && owner.IsAlive()) Guarded(owner.GetEntity(), onCompleted);
    }

    Owner owner;
    FloatDelegate onProgress;
    VoidDelegate onCompleted;
};

bool CheckExists(const std::string& scene) {
    if (std::ranges::count(GetContent().GetProject().screens, scene) > 0) return true;
    LogError("there is no screen named \"{}\"", scene);
    return false;
}

void AddScreen(const std::string& scene) {
    const Data& objects = GetContent().Document(ScenePath(scene));
    Object& holder =
        BuildObject(objects.WithEntries({{"name", objects.WithText(scene)}, {"children", objects}}));
    AddedScreens::Roots().emplace(scene, holder);
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
// Progress stands at 0 until the file is read, at kReady until activation is allowed, and at 1 in
// the end.
Routine Load(Operation operation, std::string scene, bool isAdditive) {
    co_await NextFrame();
    // Reading the file is the slow part. A mistake in it is logged, and must not leave the bar waiting.
    Guarded(nullptr, [&scene] { GetContent().Document(ScenePath(scene)); });
    operation->progress = SceneOperation::kReady;
    while (!operation->allowSceneActivation) co_await NextFrame();
    LoadScene(scene, isAdditive);
    // A screen that replaces the others does so at the end of the frame, so the operation may not
    // be called done before the next one.
    co_await NextFrame();
    *operation = {.progress = 1, .allowSceneActivation = true, .isDone = true};
}

Routine Unload(Operation operation, Ref<Object> holder) {
    if (holder) holder->Destroy();
    while (holder) co_await NextFrame();
    *operation = {.progress = 1, .allowSceneActivation = true, .isDone = true};
}

// Progress up to kReady fills the bar as far as the tail, and the rest of the fixed time fills the
// tail. With 3 seconds fixed and 1 spent on loading, 2 remain: the bar stands at 0.8 when they
// begin and at 0.9 halfway through them.
Routine Follow(Operation operation, Audience audience, bool autoActive, float fixedLoadTime) {
    const double start = Time().realNow;
    const float tailShare = fixedLoadTime > 0 ? kTailShare : 0;
    audience.Report(0);
    for (float loaded = 0; loaded < 1;) {
        co_await NextFrame();
        loaded = Clamp01(operation->progress / SceneOperation::kReady);
        audience.Report(std::max(loaded - tailShare, 0.f));
    }

    // On real time, or a load that is started from a paused game would never end.
    const auto remaining = static_cast<float>(fixedLoadTime - (Time().realNow - start));
    // An infinite time would never be waited out, so the tail is skipped for it, as it is when the
    // load took longer than the fixed time.
    for (float waited = 0; waited < remaining && std::isfinite(remaining); waited += Clock::kStep) {
        audience.Report(1 - tailShare + tailShare * waited / remaining);
        co_await NextFrame();
    }
    // The callback comes before the leave to activate, so it runs while a loading screen is still
    // held back.
    audience.Complete();
    if (autoActive) operation->allowSceneActivation = true;
}

}  // namespace

bool IsLoaded(const std::string& scene) {
    return World::Current().ScreenName() == scene || AddedScreens::Roots().contains(scene);
}

void LoadScene(const std::string& scene, bool isAdditive) {
    if (!isAdditive) return World::Current().LoadScreen(scene);
    if (CheckExists(scene)) AddScreen(scene);
}

Operation LoadScene(Owner owner, const std::string& scene, bool isAdditive, bool autoActive,
                    FloatDelegate onProgress, VoidDelegate onCompleted, float fixedLoadTime) {
    if (!CheckExists(scene)) return nullptr;
    const Audience audience{owner, std::move(onProgress), std::move(onCompleted)};
    if (IsLoaded(scene)) {
        audience.Complete();
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    CoroutineUtil::StartCoroutine(Load(operation, scene, isAdditive));
    CoroutineUtil::StartCoroutine(Follow(operation, audience, autoActive, fixedLoadTime));
    return operation;
}

Operation UnloadScene(Owner owner, const std::string& scene, FloatDelegate onProgress,
                      VoidDelegate onCompleted) {
    const Audience audience{owner, std::move(onProgress), std::move(onCompleted)};
    if (!IsLoaded(scene)) {
        audience.Complete();
        return nullptr;
    }
    // Leaves the map at once, before the root is gone, so a second call cannot take the same root.
    const auto added = AddedScreens::Roots().extract(scene);
    if (!added) {
        LogError("the screen \"{}\" was not added to another, and can only be replaced", scene);
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    CoroutineUtil::StartCoroutine(Unload(operation, added.mapped()));
    CoroutineUtil::StartCoroutine(Follow(operation, audience, false, 0));
    return operation;
}

}  // namespace tusk::framework::SceneLoader
