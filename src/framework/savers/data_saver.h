/// Where the data store keeps its texts. A saver is one flat list of entries, stored as one JSON text
/// under its id. The world owns the savers, through DataSaverContainer.
#pragma once

#include <map>

#include "framework/savers/key_value.h"

namespace tusk::framework {

class DataSaver {
public:
    /// Reads what is stored under that id. Unreadable text gives an empty list.
    explicit DataSaver(std::string id);

    /// Returns the entry's position, by which it can be reached for as long as Layout() stays the same.
    /// A key or text that is not UTF-8 is refused with an error, and what was there is kept: the position
    /// is then -1 if there was nothing.
    int Set(std::string_view key, std::string value);
    /// The position must exist. A text that is not UTF-8 is refused in the same way.
    void Set(int index, std::string value);

    /// Nothing for an entry that is not there; `index` is then -1.
    std::optional<std::string> Get(std::string_view key, int& index) const;
    std::optional<std::string> Get(int index) const;
    bool GetBoolean(std::string_view key, int& index, bool defaultValue = false) const;

    /// Changes whenever entries may have moved.
    int Layout() const { return layout; }

    void Remove(std::string_view key);
    void RemoveKeys(std::vector<int> positions);
    /// Unlike the other changes, this one is stored at once.
    void RemoveAll();

    /// Stores the list if it has changed, or if forced.
    void Save(bool force = false);
    /// Drops the list for what is stored.
    void Reload();

    /// The entries as they are now, ordered by key, and the text that was stored last.
    std::string GetCurrentData() const;
    std::string GetSavedData() const;

    const std::string idString;

private:
    KeyValues dataList;
    int layout = 0;
    bool mIsChanged = false;
};

namespace DataSaverContainer {

/// The preference under which the savers' ids are listed, as ":main:shop".
inline constexpr std::string_view NOTHING = "6597123654782136";

/// Where the savers' texts go: `Use<DataSaverContainer::Storage>()`. With files on, they are what is read.
struct Storage {
    bool USE_PLAYERPREFS = true;
    bool USE_BINARY = false;
};

/// None, with an error, for an id that is taken or that could not be listed or stored.
DataSaver* CreateSaver(const std::string& id);
DataSaver* GetSaver(std::string_view id);

std::string GetData(std::string_view key);
void SetData(std::string_view key, const std::string& text);

void StoreSaverKey(std::string_view key);
/// The list split at each ":", so its first part is empty.
std::vector<std::string> GetSaverKeys();

/// What is stored, which for a saver with unsaved changes is not the latest.
KeyValues GetAllDataKeyValues(std::string_view key);
std::map<std::string, KeyValues> GetAllDataKeyValues();

/// Every saver's stored text in one JSON text, and the way back. An import takes all of its savers or, if
/// it returns false, none.
std::string GetAllData();
bool ImportData(std::string_view json);

/// The same through a file. Both throw a std::system_error when the disk fails them.
void BackupData(const std::string& path);
bool RestoreData(const std::string& path);

/// Empties every saver that was created.
void DeleteAll();
/// For a tool, which creates none: deletes what every listed saver has stored.
void DeleteAllStored();

void LogData();

}  // namespace DataSaverContainer
}  // namespace tusk::framework
