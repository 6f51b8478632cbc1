/*
 * Keeps a tree of data whose values lie as text in a saver. Load gives each node a key made from
 * its parent's, and must come before values are read or written. A value is found by key once and
 * then by its remembered index, for as long as the saver's layout stays the same. A group passes
 * most calls on to its children; saving stages them first, either all at once or one leaf a frame,
 * and then has the saver save.
 */
#include "framework/data/data_group.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/wait_util.h"

namespace tusk::framework {
namespace {

// A group without children counts as a leaf too, since only the lack of children is tested.
void CollectLeaves(const FunData& parent, std::vector<FunData*>& leaves) {
    for (const auto& child : parent.Children()) {
        if (child->Children().empty()) leaves.push_back(child.get());
        CollectLeaves(*child, leaves);
    }
}

}  // namespace

int FunData::Index() const {
    const DataSaver* saver = GetDataSaver();
    // An index noted under another layout may point at a different entry, so it counts as unknown
    // and the caller goes back to the key.
    return saver && saver->Layout() == indexLayout ? mIndex : -1;
}

void FunData::Remember(int index) {
    mIndex = index;
    indexLayout = GetDataSaver()->Layout();
}

void FunData::Load(const std::string& baseKey, const std::string& saverId) {
    // Id 3 under the base key "1.2" becomes "1.2.3"; with no base key it is just "3".
    mKey = baseKey.empty() ? std::to_string(mId) : fmt::format("{}.{}", baseKey, mId);
    mSaverIdString = saverId;
    // The old index belonged to the old key and saver.
    mIndex = -1;
}

void FunData::SetStringValue(std::string text) {
    DataSaver* saver = GetDataSaver();
    if (!saver) return LogError("Data {} has no saver, since it was not loaded", mId);
    if (const int index = Index(); index >= 0) return saver->Set(index, std::move(text));
    Remember(saver->Set(mKey, std::move(text)));
}

std::optional<std::string> FunData::GetStringValue() {
    const DataSaver* saver = GetDataSaver();
    if (!saver) return std::nullopt;
    int index = Index();
    if (index >= 0) return saver->Get(index);
    std::optional<std::string> text = saver->Get(mKey, index);
    Remember(index);
    return text;
}

void FunData::Reload(bool clearIndex) {
    if (clearIndex) mIndex = -1;
}

void DataGroup::RemoveData(int id) {
    if (std::erase_if(mChildren, [id](const auto& child) { return child->Id() == id; }) > 0) mChanged = true;
}

bool DataGroup::CheckExistedID(int id) const {
    if (IndexOfChild(id) < 0) return false;
    LogError("ID {} is aldready exited!", id);
    return true;
}

std::vector<FunData*> DataGroup::GetDescendant() const {
    std::vector<FunData*> leaves;
    CollectLeaves(*this, leaves);
    return leaves;
}

void DataGroup::Load(const std::string& baseKey, const std::string& saverId) {
    // This comes first because it sets the key that the children build theirs on.
    FunData::Load(baseKey, saverId);
    for (const auto& child : mChildren) child->Load(Key(), saverId);
}

void DataGroup::PostLoad() {
    for (const auto& child : mChildren) child->PostLoad();
}

void DataGroup::ClearIndex() {
    for (const auto& child : mChildren) child->ClearIndex();
}

void DataGroup::OnApplicationPaused(bool paused) {
    for (const auto& child : mChildren) child->OnApplicationPaused(paused);
}

void DataGroup::OnApplicationQuit() {
    for (const auto& child : mChildren) child->OnApplicationQuit();
}

void DataGroup::Reload(bool clearIndex) {
    FunData::Reload(clearIndex);
    for (const auto& child : mChildren) child->Reload(clearIndex);
}

void DataGroup::Reset() {
    for (const auto& child : mChildren) child->Reset();
}

bool DataGroup::Stage() {
    bool changed = std::exchange(mChanged, false);
    // `|=` does not stop at the first change as `||` would, so every child is staged.
    for (const auto& child : mChildren) changed |= child->Stage();
    return changed;
}

bool DataGroup::Cleanable() const {
    return std::ranges::any_of(mChildren, &FunData::Cleanable);
}

void DataGroup::Save() {
    Stage();
    BoundSaver().Save();
}

void DataGroup::StageAsync(std::function<void()> onCompleted) {
    // While a pass is running a further call is dropped, and its callback with it.
    if (std::exchange(mIsStagging, true)) return;
    CoroutineUtil::StartCoroutine(StageOneByOne(this, std::move(onCompleted)));
}

void DataGroup::SaveAsync(std::function<void()> onCompleted) {
    // Capturing `this` works because the pass calls back only after it has found the group still
    // there.
    StageAsync([this, onCompleted = std::move(onCompleted)] {
        BoundSaver().Save();
        if (onCompleted) onCompleted();
    });
}

Routine DataGroup::StageOneByOne(Ref<DataGroup> group, std::function<void()> onCompleted) {
    const std::vector<FunData*> descendants = group->GetDescendant();
    // The pass lasts a frame for each leaf, and data may go away in between. The references let it
    // skip a leaf that has gone, and stop without calling back once the group has. Only leaves are
    // staged here, so a group with children keeps its own changed mark until Stage.
    const std::vector<Ref<FunData>> leaves(descendants.begin(), descendants.end());
    for (const Ref<FunData>& leaf : leaves) {
        if (leaf) Guarded(leaf.Get(), [&leaf] { leaf->Stage(); });
        co_await NextFrame();
        if (!group) co_return;
    }
    // Cleared before the callback, which may therefore start another pass.
    group->mIsStagging = false;
    if (onCompleted) onCompleted();
}

void DataGroup::CleanData() {
    // The saver is asked for only when there is something to remove, so a group that was not
    // loaded does not throw here if nothing is cleanable.
    if (std::vector<int> indexes = GetCleanableIndexes(); !indexes.empty()) {
        BoundSaver().RemoveKeys(std::move(indexes));
    }
}

std::vector<int> DataGroup::GetCleanableIndexes() const {
    std::vector<int> indexes;
    for (const auto& child : mChildren) {
        // Looks at direct children only, and skips those whose index is not known under the
        // present layout.
        if (child->Index() >= 0 && child->Cleanable()) indexes.push_back(child->Index());
    }
    return indexes;
}

int DataGroup::IndexOfChild(int id) const {
    const auto found = std::ranges::find(mChildren, id, &FunData::Id);
    return found == mChildren.end() ? -1 : static_cast<int>(found - mChildren.begin());
}

int DataGroup::RandomIndex() const {
    return Use<Random>().Int(0, ChildCount());
}

DataSaver& DataGroup::BoundSaver() const {
    if (DataSaver* saver = GetDataSaver()) return *saver;
    throw std::logic_error(fmt::format("Data group {} has no saver, since it was not loaded", Id()));
}

}  // namespace tusk::framework
