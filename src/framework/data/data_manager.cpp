#include "framework/data/data_manager.h"

#include <system_error>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "framework/savers/binary_saver.h"

namespace tusk::framework {

TUSK_COMPONENT(DataManager);

void DataManager::Bind(std::shared_ptr<DataGroup> group, const std::string& saverId) {
    const bool isTaken = std::ranges::any_of(mMainGroups, [&](const MainGroup& main) {
        return main.saverId == saverId && main.group->Id() == group->Id();
    });
    if (isTaken) LogError("Main Data Group with id {} is already existed", group->Id());
    mMainGroups.push_back({std::move(group), saverId});
}

void DataManager::Init() {
    Load();
    PostLoad();
}

void DataManager::Load() {
    for (const MainGroup& main : mMainGroups) main.group->Load("", main.saverId);
}

void DataManager::PostLoad() {
    for (const MainGroup& main : mMainGroups) main.group->PostLoad();
}

void DataManager::Reload(bool clearCache) {
    for (const MainGroup& main : mMainGroups) main.group->Reload(clearCache);
}

void DataManager::Save(bool force) {
    if (!force && Time().now - mLastTimeSave <= MIN_TIME_BETWEEN_SAVES) return;
    for (const MainGroup& main : mMainGroups) {
        if (main.group->Stage()) mLastTimeSave = Time().now;
    }
    // Every saver is asked, because one may hold changes that were staged earlier and never stored.
    for (const MainGroup& main : mMainGroups) {
        if (DataSaver* saver = main.group->GetDataSaver()) saver->Save();
    }
}

bool DataManager::Import(std::string_view json) {
    if (!DataSaverContainer::ImportData(json)) return false;
    Reload(true);
    return true;
}

std::string DataManager::LoadFile(const std::string& path) {
    try {
        return ReadWholeFile(GetContent().folder + "/" + path);
    } catch (const std::system_error&) {
        LogError("File {} not found", path);
        return {};
    }
}

void DataManager::OnAppPause(bool paused) {
    for (const MainGroup& main : mMainGroups) main.group->OnApplicationPaused(paused);
    // A paused app may be killed without another word, so this save cannot wait its turn.
    if (paused) Save(true);
}

void DataManager::OnAppQuit() {
    for (const MainGroup& main : mMainGroups) main.group->OnApplicationQuit();
    Save(true);
}

}  // namespace tusk::framework
