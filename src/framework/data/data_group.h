/// The data store's tree. Groups hold leaves and other groups, each under an id of its own, and a leaf's
/// key in its saver is the path of those ids: 4.0.2. A group shares its children with whoever made them.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/routine.h"
#include "framework/savers/data_saver.h"

namespace tusk::framework {

/// Any node of the tree.
class FunData : public Entity {
public:
    explicit FunData(int id) : mId(id) {}

    int Id() const { return mId; }
    const std::string& Key() const { return mKey; }
    std::string Path() const override { return mKey; }

    /// Where its entry is in its saver, or -1 if that is not known, or entries have moved since it was.
    int Index() const;
    /// None until it is loaded.
    DataSaver* GetDataSaver() const { return DataSaverContainer::GetSaver(mSaverIdString); }

    virtual std::span<const std::shared_ptr<FunData>> Children() const { return {}; }

    virtual void Load(const std::string& baseKey, const std::string& saverId);
    /// Comes once the whole store is loaded, for a node that depends on others.
    virtual void PostLoad() {}

    /// Its text in its saver. A failure to set it is logged.
    virtual void SetStringValue(std::string text);
    virtual std::optional<std::string> GetStringValue();
    virtual void ClearIndex() { mIndex = -1; }

    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Reads its value again, which drops a change that was not staged.
    virtual void Reload(bool clearIndex);
    virtual void Reset() = 0;

    /// Hands a change to the saver, which does not store it yet. False if there was none.
    virtual bool Stage() = 0;

    /// Whether its entry only repeats its default.
    virtual bool Cleanable() const = 0;

private:
    void Remember(int index);

    int mId;
    std::string mKey;
    int mIndex = -1;
    int indexLayout = 0;  ///< The saver's layout when the index was learned.
    std::string mSaverIdString;
};

class DataGroup : public FunData {
public:
    using FunData::FunData;

    std::span<const std::shared_ptr<FunData>> Children() const override { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }

    /// A node whose id is taken is not added, and an error is logged. It is returned either way.
    template <std::derived_from<FunData> T>
    std::shared_ptr<T> AddData(std::shared_ptr<T> node) {
        if (!CheckExistedID(node->Id())) mChildren.push_back(node);
        return node;
    }

    /// For a node that is added during play, which counts as a change to the group.
    template <std::derived_from<FunData> T>
    std::shared_ptr<T> AddDataManually(std::shared_ptr<T> node) {
        mChanged = true;
        return AddData(std::move(node));
    }

    /// None if there is no such child, or it is not a T.
    template <class T>
    T* GetDataByIndex(int index) const {
        return index >= 0 && index < ChildCount() ? dynamic_cast<T*>(mChildren[index].get()) : nullptr;
    }
    template <class T>
    T* GetData(int id) const {
        return GetDataByIndex<T>(IndexOfChild(id));
    }
    template <class T>
    T* GetRandomData() const {
        return GetDataByIndex<T>(RandomIndex());
    }

    void RemoveData(int id);
    /// Logs an error if so.
    bool CheckExistedID(int id) const;

    /// The leaves under it, depth first.
    std::vector<FunData*> GetDescendant() const;

    // Each of these goes to every child, in order.
    void Load(const std::string& baseKey, const std::string& saverId) override;
    void PostLoad() override;
    void ClearIndex() override;
    void OnApplicationPaused(bool paused) override;
    void OnApplicationQuit() override;
    void Reload(bool clearIndex) override;
    void Reset() override;
    bool Stage() override;
    bool Cleanable() const override;

    /// Stages it, and stores its saver.
    void Save();

    /// The same work, a leaf a frame. While that is going on, another call does nothing.
    void StageAsync(std::function<void()> onCompleted = {});
    void SaveAsync(std::function<void()> onCompleted = {});

    /// Drops the entries of those of its own children that only repeat their defaults.
    void CleanData();
    std::vector<int> GetCleanableIndexes() const;

    /// All of its saver: as it is now, and as it was stored last.
    std::string GetJsonData() const { return BoundSaver().GetCurrentData(); }
    std::string GetSavedData() const { return BoundSaver().GetSavedData(); }

private:
    static Routine StageOneByOne(Ref<DataGroup> group, std::function<void()> onCompleted);

    int IndexOfChild(int id) const;
    int RandomIndex() const;
    DataSaver& BoundSaver() const;

    std::vector<std::shared_ptr<FunData>> mChildren;
    bool mIsStagging = false;
    bool mChanged = false;
};

}  // namespace tusk::framework
