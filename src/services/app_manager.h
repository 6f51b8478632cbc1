/// Starts everything that runs behind the screens, and lives as long as they do.
#pragma once

#include "foundation/singleton.h"

namespace tusk {

class AppManager final : public Singleton<AppManager> {
public:
    /// Grants the no-ads item, if the store confirmed it.
    void OnNoAdsDone(bool bought);

private:
    void OnCreate() override;
};

/// Keeps its object, which must be a root, across screen loads.
class DontDestroy final : public Component {
    void OnCreate() override { GetObject().KeepAcrossScreens(); }
};

}  // namespace tusk
