/// Holds the data store's top groups, each bound to a saver, and decides when they are stored: when asked,
/// but not too often, and always when the app is paused or quits.
#pragma once

#include "engine/core/component.h"
#include "framework/data/data_group.h"

namespace tusk::framework {

class DataManager : public Component {
public:
    static constexpr float MIN_TIME_BETWEEN_SAVES = 10;

    /// A second group of one id in one saver is an error, since they would share their keys.
    template <std::derived_from<DataGroup> T>
    std::shared_ptr<T> AddMainDataGroup(std::shared_ptr<T> group, const DataSaver& saver) {
        Bind(group, saver.idString);
        return group;
    }

    /// Call it once, when every group has been added.
    void Init();
    void Load();
    void PostLoad();
    void Reload(bool clearCache);

    /// Unless forced, it does nothing within MIN_TIME_BETWEEN_SAVES of game time after the last save.
    void Save(bool force = false);

    /// Takes what DataSaverContainer::GetAllData gave. If it returns false, nothing has changed.
    bool Import(std::string_view json);

    /// A text file among the game's content, or the empty text and an error.
    static std::string LoadFile(const std::string& path);

protected:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    struct MainGroup {
        std::shared_ptr<DataGroup> group;
        std::string saverId;
    };

    void Bind(std::shared_ptr<DataGroup> group, const std::string& saverId);

    std::vector<MainGroup> mMainGroups;
    double mLastTimeSave = 0;
};

}  // namespace tusk::framework
