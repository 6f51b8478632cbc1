/// Starts everything that runs behind the screens, and lives as long as they do.
#pragma once

#include "foundation/singleton.h"

namespace tusk {

class Text;

class AppManager final : public Singleton<AppManager> {
public:
    /// Grants the no-ads item, if the store confirmed it.
    void OnNoAdsDone(bool bought);

private:
    void OnCreate() override;
};

/// Tells the player, over whatever screen is up, when something has gone wrong with their save.
class SaveNotice final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<Object> notice;
    Ref<Text> message;
    float seconds = 10;
};

/// Keeps its object, which must be a root, across screen loads.
class DontDestroy final : public Component {
    void OnCreate() override { GetObject().KeepAcrossScreens(); }
};

}  // namespace tusk
