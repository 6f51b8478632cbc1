/// Panels of which a screen has one each, opened by their type and without a stack:
///
///     class Credits final : public PanelBase<Credits> { ... };
///     Credits::Show();
#pragma once

#include "framework/common/scene_instance.h"

namespace tusk::framework {
namespace scene {

/// Holds those panels. Content calls it ScenePanelController.
class PanelController final : public Component {
public:
    static PanelController* Instance() { return Use<SceneInstance<PanelController>>().Find(); }

    /// A new copy, under this object, of the first of the PanelAssets that has a T. Throws if none has.
    template <class T>
    T& GetInstance() {
        return *CopyFirst([](const Object& panel) { return panel.Get<T>() != nullptr; }).template Get<T>();
    }

private:
    void OnCreate() override { Use<SceneInstance<PanelController>>().stored = this; }

    Object& CopyFirst(bool (*fits)(const Object& panel));
};

}  // namespace scene

template <class T>
class PanelBase : public Component {
public:
    /// Made on first use.
    static T& Instance() {
        Ref<T>& instance = Use<SceneInstance<T>>().stored;
        if (!instance) instance = Ref(scene::PanelController::Instance())->template GetInstance<T>();
        return *instance;
    }

    static void Show() { Instance().SetActive(true); }
    static void Hide() { Instance().SetActive(false); }
};

}  // namespace tusk::framework
