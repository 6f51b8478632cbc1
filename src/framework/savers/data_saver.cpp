/*
 * Holds savers as lists of entries in memory and moves them to and from the stores that Storage
 * switches on. A DataSaver changes only its own list until Save writes it as one text through
 * SetData, while Reload goes the other way through GetData. DataSaverContainer owns the savers by
 * id and keeps the list of ids in a preference, so stored savers can be found without being
 * created. Export, import and the deletion of stored texts work from that list or from the given
 * JSON, and an import then reloads the savers that are live.
 */
#include "framework/savers/data_saver.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/json_helper.h"
#include "framework/savers/binary_saver.h"
#include "framework/text/invariant.h"
#include "platform/preferences.h"

namespace tusk::framework {

DataSaver::DataSaver(std::string id) : idString(std::move(id)) {
    Reload();
}

int DataSaver::Set(std::string_view key, std::string value) {
    if (!IsStorable(key, value)) return IndexOfKey(dataList, key);
    mIsChanged = true;
    return SetByKey(dataList, key, std::move(value));
}

void DataSaver::Set(int index, std::string value) {
    // A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
    KeyValue& entry = dataList.at(static_cast<size_t>(index));
    if (!IsStorable(entry.k, value)) return;
    entry.v = std::move(value);
    mIsChanged = true;
}

std::optional<std::string> DataSaver::Get(std::string_view key, int& index) const {
    index = IndexOfKey(dataList, key);
    return Get(index);
}

std::optional<std::string> DataSaver::Get(int index) const {
    if (index < 0 || index >= std::ssize(dataList)) return std::nullopt;
    return dataList[index].v;
}

bool DataSaver::GetBoolean(std::string_view key, int& index, bool defaultValue) const {
    return ParseInvariant<bool>(Get(key, index).value_or("")).value_or(defaultValue);
}

void DataSaver::Remove(std::string_view key) {
    if (const int index = IndexOfKey(dataList, key); index >= 0) RemoveKeys({index});
}

void DataSaver::RemoveKeys(std::vector<int> positions) {
    // From the back, so that no removal moves an entry that is still to go.
    std::ranges::sort(positions, std::greater());
    // Without this, {2, 2} would remove entry 2 and then the one that had moved into its place.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int position : positions) {
        // Get serves as the range check here, so positions outside the list are skipped.
        if (Get(position)) dataList.erase(dataList.begin() + position);
    }
    ++layout;
    mIsChanged = true;
}

void DataSaver::RemoveAll() {
    dataList.clear();
    ++layout;
    // Forced, because clearing the list does not set mIsChanged, and Save would otherwise return
    // without storing.
    Save(true);
}

void DataSaver::Save(bool force) {
    if (!mIsChanged && !force) return;
    DataSaverContainer::SetData(idString, WriteKeyValues(dataList));
    // Cleared only after SetData returns. If that throws, the list still counts as changed and the
    // next Save tries again.
    mIsChanged = false;
}

void DataSaver::Reload() {
    dataList = DataSaverContainer::GetAllDataKeyValues(idString);
    // Counts up even when the same entries come back, so positions taken before a reload are to be
    // looked up again.
    ++layout;
    mIsChanged = false;
}

std::string DataSaver::GetCurrentData() const {
    // Sorts a copy, so the positions in dataList, and with them Layout(), stay valid.
    KeyValues sorted = dataList;
    std::ranges::stable_sort(sorted, IsKeyBefore, &KeyValue::k);
    return WriteKeyValues(sorted);
}

std::string DataSaver::GetSavedData() const {
    return DataSaverContainer::GetData(idString);
}

namespace DataSaverContainer {
namespace {

// A map does not move its elements when others are added, so the pointers that CreateSaver and
// GetSaver hand out stay good. The transparent std::less<> lets a string_view be looked up without
// making a string.
struct Savers {
    std::map<std::string, DataSaver, std::less<>> byId;
};

bool IsValidId(std::string_view id) {
    // A ":" would split the id in two in the stored list, and NOTHING as an id would put the
    // saver's text over the list itself.
    if (id.empty() || id == NOTHING || id.find(':') != std::string_view::npos || !JsonHelper::IsUtf8(id)) {
        return false;
    }
    // With files on, the id is also the file name.
    return !Use<Storage>().USE_BINARY || BinarySaver::IsValidName(id);
}

bool IsImportable(const KeyValue& saver) {
    // An empty text is accepted, since that is what a listed saver with nothing stored exports.
    return IsValidId(saver.k) && (saver.v.empty() || ReadKeyValues(saver.v));
}

/// Each listed saver's id and stored text.
KeyValues StoredSavers() {
    KeyValues stored;
    for (const std::string& id : GetSaverKeys()) {
        // This also drops the empty first part that GetSaverKeys returns.
        if (IsValidId(id)) stored.push_back({id, GetData(id)});
    }
    return stored;
}

/// If one file cannot be written, those before it get their old texts back.
bool WriteFiles(const KeyValues& savers) {
    KeyValues replaced;
    try {
        for (const auto& [id, text] : savers) {
            std::string old = BinarySaver::LoadBinary(id);
            BinarySaver::SaveBinary(text, id);
            // Put in front, so that the undo runs from the last write to the first. If an id comes
            // twice and its file goes from A to B to C, the undo writes B and then A. The file
            // whose write failed is not listed, as ReplaceWholeFile leaves its old text in place.
            replaced.insert(replaced.begin(), {id, std::move(old)});
        }
        return true;
    } catch (const std::system_error& error) {
        LogWarning("Could not import: {}", error.what());
    }
    for (const auto& [id, text] : replaced) {
        // LoadBinary gives an empty text when there was no file, so undoing the write means
        // deleting the new one.
        if (text.empty()) {
            BinarySaver::DeleteFile(id);
        } else {
            BinarySaver::SaveBinary(text, id);
        }
    }
    return false;
}

}  // namespace

DataSaver* CreateSaver(const std::string& id) {
    if (GetSaver(id)) {
        LogError("Saver {} Existed", id);
        return nullptr;
    }
    if (!IsValidId(id)) {
        LogError("\"{}\" can not be the id of a saver", id);
        return nullptr;
    }
    StoreSaverKey(id);
    // The second id goes to the DataSaver constructor, which at once loads what is stored under
    // it.
    return &Use<Savers>().byId.try_emplace(id, id).first->second;
}

DataSaver* GetSaver(std::string_view id) {
    auto& savers = Use<Savers>().byId;
    const auto found = savers.find(id);
    return found == savers.end() ? nullptr : &found->second;
}

std::string GetData(std::string_view key) {
    return Use<Storage>().USE_BINARY ? BinarySaver::LoadBinary(key) : Use<Preferences>().GetString(key);
}

void SetData(std::string_view key, const std::string& text) {
    if (Use<Storage>().USE_PLAYERPREFS) Use<Preferences>().Set(key, text);
    if (Use<Storage>().USE_BINARY) BinarySaver::SaveBinary(text, key);
}

void StoreSaverKey(std::string_view key) {
    std::string list = Use<Preferences>().GetString(NOTHING);
    // Compares whole parts, so "shop" is still added when only "shop2" is listed. From ":main" the
    // list becomes ":main:shop".
    if (std::ranges::count(Split(list, ':'), key) == 0)
        Use<Preferences>().Set(NOTHING, list.append(":").append(key));
}

std::vector<std::string> GetSaverKeys() {
    const std::string list = Use<Preferences>().GetString(NOTHING);
    if (list.empty()) return {};
    const std::vector<std::string_view> ids = Split(list, ':');
    // The views point into the local list, so they are copied into strings before it goes.
    return {ids.begin(), ids.end()};
}

KeyValues GetAllDataKeyValues(std::string_view key) {
    return ReadKeyValues(GetData(key)).value_or(KeyValues{});
}

std::map<std::string, KeyValues> GetAllDataKeyValues() {
    std::map<std::string, KeyValues> all;
    for (const auto& [id, text] : StoredSavers()) all[id] = ReadKeyValues(text).value_or(KeyValues{});
    return all;
}

std::string GetAllData() {
    KeyValues savers = StoredSavers();
    // A text that its own saver cannot read would make the whole export useless.
    for (KeyValue& saver : savers) {
        if (!IsImportable(saver)) saver.v.clear();
    }
    return WriteKeyValues(savers);
}

bool ImportData(std::string_view json) {
    const std::optional<KeyValues> savers = ReadKeyValues(json);
    // All savers are checked before the first write, so one bad id or text turns the import down
    // with nothing changed.
    if (!savers || !std::ranges::all_of(*savers, IsImportable)) return false;
    // Files go first because their writes can fail and be undone; the preferences follow as one
    // step.
    if (Use<Storage>().USE_BINARY && !WriteFiles(*savers)) return false;

    Use<Preferences>().Atomically([&savers] {
        for (const auto& [id, text] : *savers) {
            Use<Preferences>().Set(id, text);
            StoreSaverKey(id);
        }
    });
    for (const auto& [id, text] : *savers) {
        // A live saver would otherwise keep its old list, and its next Save would write that over
        // the import. Its unsaved changes are lost here.
        if (DataSaver* saver = GetSaver(id)) saver->Reload();
        LogInfo("Restored {}\n{}", id, text);
    }
    return true;
}

void BackupData(const std::string& path) {
    const std::string text = GetAllData();
    ReplaceWholeFile(path, text + '\n');
    LogInfo("Backup Success full\n{}", text);
}

bool RestoreData(const std::string& path) {
    return ImportData(ReadWholeFile(path));
}

void DeleteAll() {
    for (auto& [id, saver] : Use<Savers>().byId) saver.RemoveAll();
}

void DeleteAllStored() {
    // Works on a copy of ids and texts. The ids stay listed in the preference, and savers already
    // in memory keep their entries.
    for (const KeyValue& saver : StoredSavers()) {
        Use<Preferences>().Delete(saver.k);
        if (Use<Storage>().USE_BINARY) BinarySaver::DeleteFile(saver.k);
    }
}

void LogData() {
    const KeyValues savers = StoredSavers();
    if (savers.empty()) LogInfo("No Data");
    for (const auto& [id, text] : savers) LogInfo("Key {}: {}", id, text);
}

}  // namespace DataSaverContainer
}  // namespace tusk::framework
