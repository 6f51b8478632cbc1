/*
 * Checks a log that is capped by moving on to a second file, and a local store whose answers
 * follow the service script.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/local/local_telemetry.h"
#include "platform/store.h"
#include "support/game_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;

using LocalServicesTest = GameTest;

TEST_F(LocalServicesTest, ALogNeverOutgrowsItsCapAndKeepsTheLatest) {
    const std::string path = saveFolder.path + "/long.jsonl";
    CappedLog log(path);
    for (int i = 0; i < 200; ++i) log.Append(std::string(10'000, 'x'));
    log.Append("latest");
    EXPECT_LE(std::filesystem::file_size(path), CappedLog::kMaxBytes);
    // The size of a missing file would throw, so this also proves that the log has moved on at
    // least once.
    EXPECT_LE(std::filesystem::file_size(path + ".1"), CappedLog::kMaxBytes);
    EXPECT_EQ(Reported("long").back(), "latest");
}

TEST_F(LocalServicesTest, TheStoreAnswersAsScriptedAndSellsOneThingAtATime) {
    std::vector<bool> answers;
    const auto buy = [&] {
        Use<Store>().Purchase(Owner::Forever(), {"gems", "500 Gems", "$4.99"},
                              [&](bool bought) { answers.push_back(bought); });
    };
    buy();
    // Comes while the first purchase is still open and is refused at once, which puts its false
    // ahead of the first one's true.
    buy();
    RunSeconds(1);
    Use<ServiceScript>().store = ServiceScript::Purchases::Cancel;
    buy();
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}

}  // namespace
}  // namespace tusk
