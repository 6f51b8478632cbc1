/// The data store's lists, records and inventories, which are stored as JSON. A record takes part through
/// the JSON library's to_json and from_json. That library is slow to compile, so only .cpp files include
/// this.
#pragma once

#include <limits>

#include "foundation/json_helper.h"
#include "framework/data/leaf_data.h"

namespace tusk::framework {

template <class T>
struct ListCodec {
    using List = std::optional<std::vector<T>>;
    struct NeverCompared;

    static constexpr std::string_view kName = "list";

    static std::string Write(const List& list) { return list ? JsonHelper::ListToJson(*list) : "[]"; }

    /// Text that is no such list is not an error: it reads as a list of none.
    static std::optional<List> Read(const std::string& text) {
        return std::make_optional(JsonHelper::GetJsonList<T>(text));
    }
};

/// A list, or none, which behaves as an empty one.
template <class T>
class ListData : public LeafData<std::optional<std::vector<T>>, ListCodec<T>> {
public:
    using LeafData<std::optional<std::vector<T>>, ListCodec<T>>::LeafData;

    int Count() const { return this->mValue ? static_cast<int>(this->mValue->size()) : 0; }
    decltype(auto) operator[](int index) const { return this->mValue.value().at(static_cast<size_t>(index)); }
    bool Contain(const T& item) const { return this->mValue && std::ranges::count(*this->mValue, item) > 0; }

    /// The list itself. Whoever changes it this way calls MarkChange.
    std::vector<T>& GetValues() { return this->mValue ? *this->mValue : this->mValue.emplace(); }
    void MarkChange() { this->mChanged = true; }

    void Set(int index, T item) { Edit().at(static_cast<size_t>(index)) = std::move(item); }
    void Add(T item) { Edit().push_back(std::move(item)); }
    void AddRange(std::vector<T> items) { std::ranges::move(items, std::back_inserter(Edit())); }

    /// The first that is equal, if there is one.
    bool Remove(const T& item) {
        std::vector<T>& items = Edit();
        const auto found = std::ranges::find(items, item);
        if (found == items.end()) return false;
        items.erase(found);
        return true;
    }

    template <class Before = std::less<>>
    void Sort(Before before = {}) {
        std::ranges::sort(Edit(), before);
    }

private:
    std::vector<T>& Edit() {
        MarkChange();
        return GetValues();
    }
};

template <class T>
struct ObjectCodec {
    static_assert(std::is_constructible_v<Json, T>, "The type must be serializable.");

    static constexpr std::string_view kName = "object";

    static std::string Write(const std::optional<T>& record) {
        return record ? JsonHelper::Dump(Json(*record)) : "";
    }

    static std::optional<std::optional<T>> Read(const std::string& text) {
        try {
            return std::make_optional(std::optional(JsonHelper::Parse(text).get<T>()));
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }
};

/// A record, or none, which reads as the default. It notices changes that are made in place.
template <std::equality_comparable T>
class ObjectData : public LeafData<std::optional<T>, ObjectCodec<T>> {
    using Leaf = LeafData<std::optional<T>, ObjectCodec<T>>;

public:
    using Leaf::Leaf;

    const std::optional<T>& Value() const { return this->mValue ? this->mValue : this->mDefaultValue; }

    /// The record itself. If there is none, it starts as a copy of the default.
    T& Edit() {
        return this->mValue ? *this->mValue : this->mValue.emplace(this->mDefaultValue.value_or(T{}));
    }

    void Reload(bool clearIndex) override {
        Leaf::Reload(clearIndex);
        mCompareValue = this->mValue;
    }

    bool Stage() override {
        this->mChanged |= this->mValue != mCompareValue;
        if (this->mChanged) mCompareValue = this->mValue;
        return Leaf::Stage();
    }

    bool Cleanable() const override { return false; }

private:
    std::optional<T> mCompareValue = this->mValue;  ///< As it was last read or written.
};

template <class T>
concept IInventory = std::same_as<decltype(T::Id), int> && std::same_as<decltype(T::Quantity), int>;

/// Items that each have an id of their own. An id is never handed out twice, even after its item has gone.
template <IInventory T>
class InventoryData : public DataGroup {
public:
    using DataGroup::DataGroup;

    int Count() const { return mItems->Count(); }
    const T& GetItem(int index) const { return (*mItems)[index]; }
    const T& operator[](int index) const { return GetItem(index); }

    /// An item whose id is 0 or less is given a new one. If any id is taken, nothing is inserted.
    bool Insert(T& item) { return Insert(std::span(&item, 1)); }
    bool Insert(std::span<T> items) {
        for (size_t index = 0; index < items.size(); ++index) {
            int& id = items[index].Id;
            if (id <= 0) id = GetNewItemId();
            if (Find(id) || std::ranges::count(items.first(index), id, &T::Id) > 0) {
                LogError("Id of inventory item must be unique!");
                return false;
            }
            mLastItemId->SetValue(std::max(mLastItemId->Value(), id));
        }
        mItems->AddRange({items.begin(), items.end()});
        return true;
    }

    int GetNewItemId() {
        const int last = std::max(mLastItemId->Value(), 0);
        if (last == std::numeric_limits<int>::max()) throw std::overflow_error("no item id is left");
        mLastItemId->SetValue(last + 1);
        return last + 1;
    }

    /// Both find the stored item by its id.
    bool Update(const T& item) {
        T* stored = FindToChange(item.Id, "update");
        if (stored) *stored = item;
        return stored != nullptr;
    }
    bool Delete(const T& item) {
        const T* stored = FindToChange(item.Id, "delete");
        std::vector<T>& items = mItems->GetValues();
        if (stored) items.erase(items.begin() + (stored - items.data()));
        return stored != nullptr;
    }

private:
    T* Find(int id) {
        std::vector<T>& items = mItems->GetValues();
        const auto found = std::ranges::find(items, id, &T::Id);
        return found == items.end() ? nullptr : &*found;
    }

    T* FindToChange(int id, std::string_view verb) {
        T* stored = Find(id);
        if (stored) {
            mItems->MarkChange();
        } else {
            LogError("Could not {} item, because Id is not found!", verb);
        }
        return stored;
    }

    std::shared_ptr<ListData<T>> mItems = AddData(std::make_shared<ListData<T>>(0));
    std::shared_ptr<IntegerData> mLastItemId = AddData(std::make_shared<IntegerData>(1));
};

}  // namespace tusk::framework
