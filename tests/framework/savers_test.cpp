/*
 * Checks that saved texts and values come back unchanged and that what cannot be kept is refused
 * with the old data left whole. The SaverTest cases switch the savers between preferences and
 * files in saveFolder, while the list of saver ids is one text in the preferences. The last two
 * tests build a new World for each run and hand it the same Preferences, so a value reaches the
 * next run only if it was saved. TextWriters makes a table of the ways to store a text, and one
 * test puts them all through the same inputs.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/data/data_manager.h"
#include "framework/data/record_data.h"
#include "framework/savers/binary_saver.h"
#include "framework/savers/data_saver.h"
#include "framework/savers/player_prefs_saver.h"
#include "support/game_test.h"

namespace tusk::framework {
namespace {

using namespace DataSaverContainer;
using testing::ElementsAre;
using testing::HasSubstr;

/// Deep enough to overflow the stack of whatever walks it by recursion.
std::string DeeplyNested() {
    return R"([{"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1,"c":2}])";
}

class SaverTest : public GameTest {
protected:
    // CreateSaver returns null for an id that already exists, so each call within one world needs
    // a new id.
    static DataSaver& Filled(const std::string& id, const std::string& value) {
        DataSaver& saver = *CreateSaver(id);
        saver.Set("1", value);
        saver.Save();
        return saver;
    }
};

TEST_F(SaverTest, ListsEachIdOnceAndRefusesWhatItCouldNotList) {
    // The list looks as an earlier run would have left it, with a colon before each id. Creating
    // shop appends to it, while main is listed already and must not be added twice, which gives
    // ":main:shop".
    Use<Preferences>().Set(NOTHING, ":main");
    CreateSaver("shop");
    CreateSaver("main");

    const LogCapture log;
    // A colon inside an id would make it read back as two. The id main has to come first, because
    // the next check takes the first logged error to be about it.
    for (const char* id : {"main", "", "a:b", "6597123654782136"}) EXPECT_EQ(CreateSaver(id), nullptr);
    EXPECT_EQ(log.errors.at(0), "Saver main Existed");
    EXPECT_EQ(Use<Preferences>().GetString(NOTHING), ":main:shop");
    EXPECT_THAT(GetSaverKeys(), ElementsAre("", "main", "shop"));
}

TEST_F(SaverTest, KeepsEntriesInTheirPlacesAndShowsThemInKeyOrder) {
    DataSaver saver("main");
    // Positions follow insertion: b is 0, 10 is 1, 1.5 is 2, 2 is 3, 1.a is 4, 1 is 5 and 1.10 is
    // 6. Setting 10 again returns 1 and replaces the value where it stands.
    for (const char* key : {"b", "10", "1.5", "2", "1.a", "1", "1.10"}) saver.Set(key, "true");
    EXPECT_EQ(saver.Set("10", "x"), 1);

    std::vector<std::string> shown;
    const KeyValues sorted = ReadKeyValues(saver.GetCurrentData()).value();
    for (const KeyValue& entry : sorted) shown.push_back(entry.k);
    // Keys compare piece by piece between the dots, numbers by value and before words: 1.5
    // precedes 1.10 because 5 < 10, and 1.a follows both.
    EXPECT_THAT(shown, ElementsAre("1", "1.5", "1.10", "1.a", "2", "10", "b"));

    int index = 0;
    EXPECT_TRUE(saver.GetBoolean("2", index));
    EXPECT_EQ(index, 3);
    // The value is now x, which is no boolean, so the default is returned.
    EXPECT_TRUE(saver.GetBoolean("10", index, true));
    EXPECT_EQ(saver.Get("missing", index), std::nullopt);
    EXPECT_EQ(index, -1);

    // The positions refer to the list as it was before the call, so b, 1.10, 1.5 and 1.a go, and
    // neither the repeated 2 nor the 99 past the end has an effect. That leaves 10, 2 and 1.
    saver.RemoveKeys({0, 6, 2, 2, 99, 4});
    saver.Remove("1");
    EXPECT_EQ(saver.GetSavedData(), "");
    saver.Save();
    EXPECT_EQ(saver.GetSavedData(), R"([{"k":"10","v":"x"},{"k":"2","v":"true"}])");
    // The 1 is a position, not a key: it finds the entry of key 2, as read back by a second saver.
    EXPECT_EQ(DataSaver("main").Get(1), "true");
}

TEST_F(SaverTest, ABackupRestoresWhatWasDeleted) {
    for (const bool inFiles : {false, true}) {
        Use<Storage>() = {.USE_PLAYERPREFS = !inFiles, .USE_BINARY = inFiles};
        const std::string id = inFiles ? "filed" : "preferred", path = saveFolder.path + "/backup.json";
        const DataSaver& saver = Filled(id, "say \"hi\"\n");
        BackupData(path);
        EXPECT_EQ(ReadWholeFile(path), GetAllData() + "\n");

        // DeleteAll leaves an empty list stored, while DeleteAllStored removes the stored text
        // itself. The id list is deleted after them, so the restore cannot lean on it.
        DeleteAll();
        EXPECT_EQ(saver.GetSavedData(), "[]");
        DeleteAllStored();
        EXPECT_EQ(saver.GetSavedData(), "");
        Use<Preferences>().Delete(NOTHING);

        EXPECT_TRUE(RestoreData(path));
        EXPECT_EQ(saver.Get(0), "say \"hi\"\n");
        EXPECT_THAT(GetAllDataKeyValues()[id], ElementsAre(KeyValue{"1", "say \"hi\"\n"}));
    }
    EXPECT_THROW(RestoreData(saveFolder.path + "/absent"), std::system_error);
    EXPECT_THROW(BackupData(saveFolder.path + "/absent/backup"), std::system_error);
}

TEST_F(SaverTest, AnImportThatFailsChangesNothing) {
    Use<Storage>().USE_BINARY = true;
    const DataSaver& saver = Filled("main", "kept");
    const std::string before = GetAllData();
    // Puts two acceptable entries before the bad one. An import that wrote as it read would have
    // emptied main and created fresh by the time it failed.
    const auto afterAGoodOne = [](const std::string& id, const std::string& text) {
        return WriteKeyValues({{"main", "[]"}, {"fresh", "[]"}, {id, text}});
    };
    // The first six fail as a whole, by syntax, shape or depth. The others are well-formed lists
    // in which only the last entry is bad, either in its value or in its id.
    const std::string imports[] = {
        "",
        "{}",
        "[1]",
        R"([{"k":"main","v":7}])",
        R"([{"k":"main","v":"[]"})",
        DeeplyNested(),
        afterAGoodOne("shop", "not a list"),
        afterAGoodOne("../outside", "[]"),
        afterAGoodOne("", "[]"),
        afterAGoodOne(std::string(NOTHING), "[]"),
        afterAGoodOne(std::string(300, 'x'), "[]"),
    };
    const LogCapture log;
    for (const std::string& text : imports) {
        EXPECT_FALSE(ImportData(text)) << text.substr(0, 99);
        EXPECT_EQ(GetAllData(), before);
        EXPECT_EQ(saver.Get(0), "kept");
    }
    EXPECT_FALSE(std::filesystem::exists(saveFolder.path + "/fresh.sav"));
}

TEST_F(SaverTest, AFileHoldsOneCheckedRecordAndStaysInTheFolder) {
    const std::string path = saveFolder.path + "/slot.sav", text("a\n\0b", 4);
    EXPECT_EQ(BinarySaver::LoadBinary("slot"), "");
    BinarySaver::SaveBinary(text, "slot");
    // The byte count in the header, not a terminator, says where the text ends, so newlines and
    // zero bytes need no escaping.
    EXPECT_EQ(ReadWholeFile(path), "TUSKSAV 1 4\n" + text);
    EXPECT_EQ(BinarySaver::LoadBinary("slot"), text);

    const LogCapture log;
    // In turn: nothing at all, a count of 4 over 3 bytes, a 2 in place of the 1, a count too large
    // for 64 bits, and no header.
    for (const char* damaged :
         {"", "TUSKSAV 1 4\nabc", "TUSKSAV 2 3\nabc", "TUSKSAV 1 99999999999999999999\n", "abc"}) {
        ReplaceWholeFile(path, damaged);
        EXPECT_EQ(BinarySaver::LoadBinary("slot"), "");
    }
    EXPECT_EQ(log.warnings.size(), 5u);

    for (const char* name : {"../slot", "/tmp/slot", ""}) {
        EXPECT_THROW(BinarySaver::SaveBinary("x", name), std::invalid_argument);
        EXPECT_THROW(BinarySaver::DeleteFile(name), std::invalid_argument);
    }
}

TEST(PlayerPrefsSaverTest, ValuesOutliveARunOnceSaved) {
    using namespace PlayerPrefsSaver;
    const auto preferences = Preferences::InMemory();
    // Each call stands for one run of the game: the World ends with it, and only the preferences
    // carry over.
    const auto run = [&](const auto& play) {
        World world(TestContent());
        world.Provide(preferences);
        play();
    };
    run([] {
        Set("speed", 1);
        // Setting by position keeps the entry in its place, which is why the stored record still
        // begins with speed, now as 0.1.
        Set(FindIndex("speed"), 0.1f);
        Set("name", "Tusk");
        Set("seen", true);
        Set("spot", Vec2(1.5f, -2));
        Set("gone", 3);
        DeleteKey("gone");
        SaveAll();
        Set("unsaved", 1);
    });
    EXPECT_THAT(preferences->GetString(KEY), testing::StartsWith(R"({"data":[{"k":"speed","v":"0.1"},)"));
    run([] {
        EXPECT_EQ(GetNumber("speed"), 0.1f);
        EXPECT_EQ(GetString("seen"), "True");
        EXPECT_EQ(GetVector3("spot"), Vec3(1.5f, -2, 0));
        EXPECT_EQ(GetNumber("name", 7), 7);
        EXPECT_EQ(GetVector2("speed", {3, 4}), Vec2(3, 4));
        // A missing key has the index -1, hence -2 for the deleted one and the one set after
        // SaveAll.
        EXPECT_EQ(FindIndex("gone") + FindIndex("unsaved"), -2);
        PlayerPrefsSaver::DeleteAll();
        EXPECT_EQ(GetString("name", "none"), "none");
    });
    for (const std::string& damaged : {std::string("[]"), std::string(R"({"data":5})"), DeeplyNested()}) {
        preferences->Set(KEY, damaged);
        run([] { EXPECT_TRUE(GetBoolean("seen", true)); });
    }
}

/// A record with a text in it, as ObjectData keeps.
struct Note {
    bool operator==(const Note&) const = default;

    std::string text;
};

// Never called by name here: the JSON library finds this pair by argument-dependent lookup, so
// both must stay in the namespace of Note.
[[maybe_unused]] void to_json(Json& json, const Note& note) {
    json = {{"text", note.text}};
}

[[maybe_unused]] void from_json(const Json& json, Note& note) {
    json.at("text").get_to(note.text);
}

/// One way of storing a text under `key`, and of reading it back in a later run.
struct TextWriter {
    std::string name, key;
    std::function<void(World&, const std::string&)> store;
    std::function<std::string(World&)> load;
};

/// A leaf of the data store under the key 9.17, loaded afresh in each run.
template <class Leaf>
TextWriter InDataStore(std::string name, std::function<void(Leaf&, const std::string&)> set,
                       std::function<std::string(const Leaf&)> get) {
    // Group 9 and leaf 17 make up the key 9.17. The leaf is added before Init, and a run may call
    // this only once, since a second CreateSaver("main") in the same world would return null.
    const auto load = [](World& world) {
        DataManager& manager = world.CreateObject("data").Add<DataManager>();
        auto group = manager.AddMainDataGroup(std::make_shared<DataGroup>(9), *CreateSaver("main"));
        auto leaf = group->AddData(std::make_shared<Leaf>(17));
        manager.Init();
        return std::pair(leaf, &manager);
    };
    return {std::move(name), "9.17",
            [=](World& world, const std::string& text) {
                const auto [leaf, manager] = load(world);
                set(*leaf, text);
                manager->Save(true);
            },
            [=](World& world) { return get(*load(world).first); }};
}

std::vector<TextWriter> TextWriters() {
    using namespace PlayerPrefsSaver;
    return {
        {"DataSaver", "7.31",
         [](World&, const std::string& text) {
             DataSaver& saver = *CreateSaver("main");
             saver.Set("7.31", text);
             saver.Save(true);
         },
         [](World&) {
             int index = 0;
             return CreateSaver("main")->Get("7.31", index).value_or("none");
         }},
        InDataStore<StringData>(
            "StringData", [](StringData& leaf, const std::string& text) { leaf.SetValue(text); },
            [](const StringData& leaf) { return leaf.Value(); }),
        InDataStore<ObjectData<Note>>(
            "ObjectData", [](ObjectData<Note>& leaf, const std::string& text) { leaf.Edit().text = text; },
            [](const ObjectData<Note>& leaf) { return leaf.Value().value_or(Note{"none"}).text; }),
        InDataStore<ListData<std::string>>(
            "ListData",
            [](ListData<std::string>& leaf, const std::string& text) {
                leaf.GetValues() = {text};
                leaf.MarkChange();
            },
            [](const ListData<std::string>& leaf) { return leaf.Count() == 1 ? leaf[0] : "none"; }),
        {"PlayerPrefsSaver by key", "name",
         [](World&, const std::string& text) {
             Set("name", text);
             SaveAll();
         },
         [](World&) { return GetString("name", "none"); }},
        {"PlayerPrefsSaver by position", "name",
         [](World&, const std::string& text) {
             // Writing by position needs an entry to write to, so the first run creates an empty
             // one.
             if (FindIndex("name") < 0) Set("name", std::string());
             Set(FindIndex("name"), text);
             SaveAll();
         },
         [](World&) { return GetString("name", "none"); }},
    };
}

TEST(TextStoreTest, ATextIsStoredAsGivenOrRefusedAndNeverChanged) {
    std::shared_ptr<Preferences> preferences;
    const auto run = [&](const auto& play) {
        World world(TestContent());
        world.Provide(preferences);
        play(world);
    };
    const std::string kept[] = {"", "plain", "\xe2\x82\xac and \xf0\x9d\x84\x9e", std::string("a\0b", 3)};
    const std::string refused[] = {
        "a\xff!",            // never a byte of UTF-8
        "a\xe2\x82",         // a character cut short
        "\xc0\xaf",          // an overlong "/"
        "\xed\xa0\x80",      // half of a UTF-16 pair
        "\xf4\x90\x80\x80",  // past the last character
    };
    for (const TextWriter& writer : TextWriters()) {
        SCOPED_TRACE(writer.name);
        // Each writer starts with empty preferences, so no text left by another can pass for its
        // own. The run lambda holds the pointer by reference and picks up the new store.
        preferences = Preferences::InMemory();
        for (const std::string& text : kept) {
            run([&](World& world) { writer.store(world, text); });
            run([&](World& world) { EXPECT_EQ(writer.load(world), text); });
        }
        for (const std::string& text : refused) {
            // A known text goes in first, so that the last run can tell a refusal from an entry
            // that was altered or lost.
            run([&](World& world) { writer.store(world, "before"); });
            run([&](World& world) {
                const LogCapture log;
                writer.store(world, text);
                // Stops this lambda unless there is exactly one error, because the next line reads
                // the first.
                ASSERT_EQ(log.errors.size(), 1u) << testing::PrintToString(text);
                EXPECT_THAT(log.errors[0], HasSubstr(writer.key));
            });
            run([&](World& world) {
                EXPECT_EQ(writer.load(world), "before") << testing::PrintToString(text);
            });
        }
    }
}

}  // namespace
}  // namespace tusk::framework
