/// Loads screens behind a progress bar, and adds screens to the one that is open. A load goes on whatever
/// becomes of the object that asked for it; only its callbacks end with their owner.
#pragma once

#include "framework/timing/timers.h"

namespace tusk::framework {

/// A load or an unload that is under way, shared with whoever asked for it.
struct SceneOperation {
    /// A screen that is ready waits at this progress until it may be activated.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowSceneActivation = false;
    bool isDone = false;
};

namespace SceneLoader {

bool IsLoaded(const std::string& scene);

/// An additive screen joins those that are open, and any other replaces them all at the end of the frame.
void LoadScene(const std::string& scene, bool isAdditive);

/// Reports from 0 to 1, for no less than `fixedLoadTime` seconds, and then calls `onCompleted`. Without
/// `autoActive` the screen waits for the operation's `allowSceneActivation`. For a screen that is open
/// already it reports the end at once, and gives none.
std::shared_ptr<SceneOperation> LoadScene(Owner owner, const std::string& scene, bool isAdditive,
                                          bool autoActive, FloatDelegate onProgress = {},
                                          VoidDelegate onCompleted = {}, float fixedLoadTime = 0);

/// The same for taking away a screen that was added. The one beneath them can only be replaced.
std::shared_ptr<SceneOperation> UnloadScene(Owner owner, const std::string& scene,
                                            FloatDelegate onProgress = {}, VoidDelegate onCompleted = {});

}  // namespace SceneLoader
}  // namespace tusk::framework
