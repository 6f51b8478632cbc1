/*
 * Checks how typed leaves in a data group are staged, saved as text under dotted paths and read
 * back. Values go from a leaf through staging into the saver, and a manager decides when the saver
 * writes. The tests add their leaves first and then call Init, which fills them from the stored
 * text. Restart repeats that loading step on the same leaves, so a value that was not saved is
 * lost. The remaining tests cover failed parsing, removal of entries, imports, background saving
 * and inventory ids.
 */
#include <gmock/gmock.h>

#include "framework/data/data_manager.h"
#include "framework/data/record_data.h"
#include "support/game_test.h"
#include "support/stored_item.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using sample::Item;

class DataStoreTest : public GameTest {
protected:
    template <class Node, class... Default>
    Node& Add(int id, Default... value) {
        // The group has to keep its share of the node, since the pointer returned here is gone
        // once the reference is handed out.
        return *group->AddData(std::make_shared<Node>(id, value...));
    }

    /// Forgets all that is not stored, as the end of a run would.
    void Restart() {
        // The saver goes first, because Init fills the leaves from what the saver holds.
        saver.Reload();
        manager.Init();
    }

    // These three initialise in the order they are declared: the group needs both the manager and
    // the saver.
    DataSaver& saver = *DataSaverContainer::CreateSaver("main");
    DataManager& manager = world.CreateObject("data").Add<DataManager>();
    std::shared_ptr<DataGroup> group = manager.AddMainDataGroup(std::make_shared<DataGroup>(4), saver);
};

TEST_F(DataStoreTest, EveryKindOfLeafIsStoredUnderItsPathAndReadBack) {
    auto& big = Add<BigNumberData>(0);
    auto& whole = Add<LongData>(1);
    auto& real = Add<FloatData>(2);
    auto& flag = Add<BoolData>(3);
    auto& name = Add<StringData>(4, "nobody");
    auto& date = Add<DateTimeData>(5);
    auto& list = Add<ListData<int>>(6);
    auto& record = Add<ObjectData<Item>>(7);
    manager.Init();
    EXPECT_FALSE(group->Stage());

    big.SetValue(BigNumberAlpha(5e11f, 30));
    whole.SetValue(INT64_MIN);
    real.SetValue(1.f / 3);
    flag.SetValue(true);
    name.SetValue("");
    date.SetValue(DateTime(2026, 3, 1, 18, 5, 9));
    list.AddRange({3, 1, 2});
    list.Sort();
    record.SetValue(Item{8, 9});
    manager.Save(true);
    // A key is the group's id followed by the leaf's id. The big number has two parts and so takes
    // two keys, 4.0.0 for the mantissa and 4.0.1 for the exponent. The float is written with
    // enough digits to read back as exactly the same value.
    EXPECT_EQ(saver.GetSavedData(), WriteKeyValues({{"4.0.0", "500000000000"},
                                                    {"4.0.1", "30"},
                                                    {"4.1", "-9223372036854775808"},
                                                    {"4.2", "0.33333334"},
                                                    {"4.3", "True"},
                                                    {"4.4", ""},
                                                    {"4.5", "03/01/2026 18:05:09"},
                                                    {"4.6", "[1,2,3]"},
                                                    {"4.7", R"({"Id":8,"Quantity":9})"}}));
    group->Reset();
    EXPECT_EQ(name.Value(), "nobody");
    Restart();
    // 5e11 times 10 to the 30th is 5e41, which is more than a plain float can hold.
    EXPECT_EQ(BigNumberBeta(big.Value()), BigNumberBeta(5e41));
    EXPECT_EQ(whole.Value(), INT64_MIN);
    EXPECT_EQ(real.Value(), 1.f / 3);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(name.Value(), "");
    EXPECT_EQ(date.Value(), DateTime(2026, 3, 1, 18, 5, 9));
    EXPECT_THAT(list.GetValues(), ElementsAre(1, 2, 3));
    EXPECT_EQ(record.Value(), (Item{8, 9}));

    // Setting the value that a leaf already has is no change, so there is nothing to stage.
    flag.SetValue(true);
    EXPECT_FALSE(group->Stage());
    // Counts the leaves at the bottom: two parts of the big number and seven others. The big
    // number itself is not counted.
    EXPECT_EQ(group->GetDescendant().size(), 9u);
    EXPECT_EQ(group->GetData<BoolData>(3), &flag);
    // Asking for a leaf by the wrong type gives null and not a bad cast.
    EXPECT_EQ(group->GetData<FloatData>(3), nullptr);
}

TEST_F(DataStoreTest, UnreadableTextIsLoggedAndGivesTheDefault) {
    auto& whole = Add<IntegerData>(0, 7);
    auto& date = Add<DateTimeData>(1, DateTime(2020, 1, 1));
    auto& record = Add<ObjectData<Item>>(2, Item{5, 5});
    auto& list = Add<ListData<int>>(3, std::vector{1});
    // The text is a valid number but larger than INT_MAX, 2147483647, and it is neither a date, a
    // record nor a list.
    for (const char* key : {"4.0", "4.1", "4.2", "4.3"}) saver.Set(key, "99999999999");

    const LogCapture log;
    manager.Init();
    // Three errors for four leaves: the list logs nothing and ends up empty, not with its default
    // of one element.
    EXPECT_THAT(log.errors, ElementsAre("can not parse key 4.0 with value 99999999999 to int",
                                        HasSubstr("4.1"), HasSubstr("4.2")));
    EXPECT_EQ(whole.Value(), 7);
    EXPECT_EQ(date.Value(), DateTime(2020, 1, 1));
    EXPECT_EQ(record.Value(), (Item{5, 5}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(DataStoreTest, ChangesInPlaceAreNoticedAndLeaveTheDefaultsAlone) {
    auto& list = Add<ListData<int>>(0, std::vector{1});
    auto& record = Add<ObjectData<Item>>(1, Item{5, 5});
    manager.Init();
    list.Add(2);
    record.Edit().Quantity = 6;
    // Stage reports a change made through Edit, without any SetValue, and reports it once.
    EXPECT_TRUE(record.Stage());
    EXPECT_FALSE(record.Stage());

    // Had the edits reached the stored defaults, Reset would bring back {1, 2} and a quantity of
    // 6.
    group->Reset();
    EXPECT_THAT(list.GetValues(), ElementsAre(1));
    EXPECT_EQ(record.Value(), (Item{5, 5}));
}

TEST_F(DataStoreTest, DatesMoveByTheCalendar) {
    auto& date = Add<DateTimeData>(0, DateTime(2024, 1, 31, 6));
    manager.Init();
    // February 2024 has no 31st, so the day is cut to the 29th. A year earlier that becomes 28
    // February 2023, and one day more gives 1 March.
    date.AddMonths(1);
    EXPECT_EQ(date.Value(), DateTime(2024, 2, 29, 6));
    date.AddYears(-1);
    date.AddDays(1);
    EXPECT_THROW(date.AddYears(INT_MAX), std::out_of_range);
    EXPECT_THROW(date.AddDays(INT_MIN), std::out_of_range);
    // The two calls that threw must leave the date as it was.
    EXPECT_EQ(date.Value(), DateTime(2023, 3, 1, 6));
    EXPECT_TRUE(date.Stage());
}

TEST_F(DataStoreTest, SavesAreTenSecondsApartExceptOnPauseAndQuit) {
    auto& coins = Add<IntegerData>(2);
    manager.Init();
    const auto storedAfter = [&](int value, const auto& act) {
        coins.SetValue(value);
        act();
        // A fresh saver of the same name sees what was really written, not what the shared one
        // still holds in memory. Entry 0 is the coins, the one leaf in this test.
        return DataSaver("main").Get(0) == std::to_string(value);
    };
    RunSeconds(10.1f);
    manager.Save();  // With nothing to write, it does not use up the turn.
    EXPECT_TRUE(storedAfter(1, [&] { manager.Save(); }));
    // 9.9 seconds after the last write is too early, so the values 2 and 3 wait until the pause
    // writes 4.
    RunSeconds(9.9f);
    EXPECT_FALSE(storedAfter(2, [&] { manager.Save(); }));
    EXPECT_FALSE(storedAfter(3, [&] { world.NotifyPause(false); }));
    EXPECT_TRUE(storedAfter(4, [&] { world.NotifyPause(true); }));
    EXPECT_TRUE(storedAfter(5, [&] {
        // Staging beforehand leaves the leaf itself with no change to report, yet quitting must
        // still write the staged value.
        group->Stage();
        world.NotifyQuit();
    }));
}

TEST_F(DataStoreTest, ALeafFindsItsEntryAgainAfterOthersWereRemoved) {
    auto& cleaned = Add<IntegerData>(0);
    auto& other = *manager.AddMainDataGroup(std::make_shared<DataGroup>(5), saver);
    auto& first = *other.AddData(std::make_shared<IntegerData>(0));
    auto& second = *other.AddData(std::make_shared<IntegerData>(1));
    manager.Init();
    for (IntegerData* leaf : {&cleaned, &first, &second}) leaf->SetValue(1);
    manager.Save(true);

    cleaned.Reset();
    group->Stage();
    EXPECT_THAT(group->GetCleanableIndexes(), ElementsAre(0));
    // Removing 4.0 moves the entries of the other group up by one, so a position that a leaf
    // remembered would now point at its neighbour.
    group->CleanData();
    first.SetValue(2);
    manager.Save(true);
    EXPECT_EQ(group->GetSavedData(), WriteKeyValues({{"5.0", "2"}, {"5.1", "1"}}));

    saver.Remove("5.0");
    // With its entry removed, the leaf adds a new one at the end, which is why 5.0 now comes after
    // 5.1.
    first.SetValue(3);
    other.Save();
    EXPECT_EQ(group->GetSavedData(), WriteKeyValues({{"5.1", "1"}, {"5.0", "3"}}));
}

TEST_F(DataStoreTest, AnImportReachesTheLeavesAndABadOneDoesNot) {
    auto& coins = Add<IntegerData>(2);
    manager.Init();
    coins.SetValue(5);
    manager.Save(true);
    coins.SetValue(6);
    EXPECT_FALSE(manager.Import("nonsense"));
    EXPECT_EQ(coins.Value(), 6);
    // An import maps a saver's name to that saver's own text. The key 9 belongs to no leaf and
    // must not stop 4.2 from arriving.
    EXPECT_TRUE(manager.Import(WriteKeyValues({{"main", WriteKeyValues({{"9", "9"}, {"4.2", "17"}})}})));
    EXPECT_EQ(coins.Value(), 17);
}

TEST_F(DataStoreTest, SavingInTheBackgroundStagesALeafAFrame) {
    for (const int id : {0, 1, 2}) Add<IntegerData>(id);
    manager.Init();
    for (const int id : {0, 1, 2}) group->GetData<IntegerData>(id)->SetValue(1);

    int completed = 0;
    // The second call comes while the first is still running and starts no save of its own, so one
    // completion is expected. The first leaf is staged at once, within the call.
    for (int call = 0; call < 2; ++call) group->SaveAsync([&] { ++completed; });
    EXPECT_EQ(group->GetJsonData(), WriteKeyValues({{"4.0", "1"}}));
    // Removing a leaf that is still waiting its turn must not upset the walk over the rest.
    group->RemoveData(1);
    RunFrames(2);
    EXPECT_EQ(group->GetSavedData(), "");
    RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(group->GetSavedData(), WriteKeyValues({{"4.0", "1"}, {"4.2", "1"}}));
}

TEST_F(DataStoreTest, AnInventoryHandsOutIdsAndRefusesClashes) {
    auto& bag = Add<InventoryData<Item>>(0);
    manager.Init();
    Item sword;
    std::vector<Item> pair(2);
    EXPECT_TRUE(bag.Insert(sword));
    EXPECT_TRUE(bag.Insert(pair));
    // Items with Id 0 are given the next free one, and it is written back into the caller's
    // objects: the sword got 1, the pair 2 and 3.
    EXPECT_THAT(pair, ElementsAre(Item{2}, Item{3}));
    EXPECT_EQ(bag.GetNewItemId(), 4);

    const LogCapture log;
    // Id 4 was used up by the call above, so the 0 becomes 5 and meets the given 5. The 9 clashes
    // with its twin, and the 2 with an item already in the bag.
    for (auto clash : {std::vector<Item>{{0}, {5}}, {{9}, {9}}, {{20}, {2}}}) EXPECT_FALSE(bag.Insert(clash));
    EXPECT_TRUE(bag.Update({3, 50}));
    EXPECT_TRUE(bag.Delete(sword));
    EXPECT_FALSE(bag.Update(sword));
    EXPECT_EQ(log.errors.at(0), "Id of inventory item must be unique!");
    // Errors 0 to 2 come from the three refused inserts, so the failed update is number 3.
    EXPECT_EQ(log.errors.at(3), "Could not update item, because Id is not found!");

    manager.Save(true);
    Restart();
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag[1], (Item{3, 50}));
    // The refused insert had already raised the counter to 20, and the counter is stored with the
    // items, so it does not fall back to 4 after a restart.
    EXPECT_EQ(bag.GetNewItemId(), 21);
}

TEST_F(DataStoreTest, ATakenIdAndAMissingFileAreErrors) {
    const LogCapture log;
    Add<IntegerData>(1);
    // Goes to the group directly, because Add would dereference the result of a refused leaf.
    group->AddData(std::make_shared<BoolData>(1));
    manager.AddMainDataGroup(std::make_shared<DataGroup>(4), saver);
    EXPECT_EQ(group->ChildCount(), 1);
    EXPECT_THAT(DataManager::LoadFile("project.yaml"), HasSubstr("screens:"));
    EXPECT_EQ(DataManager::LoadFile("tables"), "");
    EXPECT_THAT(log.errors,
                ElementsAre("ID 1 is aldready exited!", "Main Data Group with id 4 is already existed",
                            "File tables not found"));
}

}  // namespace
}  // namespace tusk::framework
