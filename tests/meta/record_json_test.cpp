/*
 * Stores a record under a key and reads it back, to show that valid UTF-8 survives unchanged and
 * invalid text is refused without harming what was stored.
 */
#include "meta/rewards/record_json.h"

#include <gmock/gmock.h>

#include "meta/battle_pass/missions.h"
#include "support/game_test.h"

namespace tusk {
namespace {

using StoredRecordTest = GameTest;

TEST_F(StoredRecordTest, ARecordIsStoredAsGivenOrRefusedWithItsKey) {
    constexpr SavedText kSaved{"KEY_MaxDayMission1"};
    const auto textStored = [&] {
        return RecordFromJson<MissionRecord>(kSaved.Get()).value().mission.at(0).textMission;
    };
    MissionRecord record;
    record.mission.emplace_back();
    // The zero is appended as a character, since a literal would end there; the text after it must
    // survive too.
    const std::string kept = std::string("Train \xf0\x9f\x90\x98 for \xe2\x82\xac") + '\0' + '!';
    record.mission[0].textMission = kept;
    StoreRecord(kSaved, record);
    EXPECT_EQ(textStored(), kept);

    // A byte that UTF-8 never uses, a character cut short, and an overlong form.
    for (const char* refused : {"a\xff!", "a\xe2\x82", "\xc0\xaf"}) {
        record.mission[0].textMission = refused;
        const LogCapture log;
        StoreRecord(kSaved, record);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_THAT(log.errors[0], testing::HasSubstr("KEY_MaxDayMission1"));
        EXPECT_EQ(textStored(), kept);
    }
}

}  // namespace
}  // namespace tusk
