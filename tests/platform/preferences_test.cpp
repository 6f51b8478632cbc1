/*
 * Checks that Preferences keeps its values through restarts, unreadable files, failed writes,
 * exceptions and a killed process. A store holds its folder alone, so the tests let one go out of
 * scope before they open the next on the same folder. What the first store holds in memory is
 * checked apart from what a later one reads back from disk.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "support/world_test.h"

namespace tusk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    static std::string Contents(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }

    TempFolder folder;
    const std::string file = folder.path + "/save.db";
};

TEST_F(PreferencesTest, ValuesOutliveTheRunAndKeepTheirKinds) {
    // The given length keeps the zero byte and what follows it. Quote, zero and invalid UTF-8 must
    // survive both as key and as value.
    const std::string awkward("'); DROP TABLE preferences;\0\xff", 29);
    {
        Preferences store(folder.path + "/made/on/demand");
        store.Set("int", -7);
        store.Set("float", 2.f);
        store.Set("text", "12");
        store.Set(awkward, awkward);
        store.Set("gone", 1);
        store.Delete("gone");
    }
    Preferences store(folder.path + "/made/on/demand");
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), "12");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.Find("gone"));
    // Values are not converted between kinds: the text 12 is no integer and neither is the float
    // 2, so the fallback comes back.
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetInt("float", 5), 5);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_FALSE(store.TakeNotice());
}

TEST_F(PreferencesTest, ASecondCopyAndAnUnusableFolderAreRefused) {
    const Preferences first(folder.path);
    EXPECT_THAT([&] { Preferences{folder.path}; }, ThrowsMessage<SaveError>(HasSubstr("another copy")));
    // The save is a plain file, so no folder can be made inside it.
    EXPECT_THAT([&] { Preferences{file + "/inside"}; },
                ThrowsMessage<SaveError>(HasSubstr("cannot save in")));
}

TEST_F(PreferencesTest, EachUnreadableSaveIsSetAsideUntouched) {
    // The long value makes the file large enough for the damage below to reach past its first 4096
    // bytes.
    Preferences(folder.path).Set("long", std::string(20'000, 'x'));
    const std::string sound = Contents(file);
    // Three kinds of damage: no database at all, one cut in half, and one whose beginning is sound
    // while the rest is overwritten.
    const std::string damages[] = {"not a database, though long enough to pass for one",
                                   sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x55')};
    const LogCapture log;
    int number = 0;
    for (const std::string& damaged : damages) {
        std::ofstream(file) << damaged;
        Preferences store(folder.path);
        // Each damaged file gets the next number and is kept byte for byte, while the store starts
        // empty and can be written again.
        EXPECT_TRUE(Contents(file + ".unreadable-" + std::to_string(++number)) == damaged) << number;
        EXPECT_TRUE(store.TakeNotice());
        EXPECT_FALSE(store.Find("long"));
        store.Set("fresh", 1);
        EXPECT_TRUE(store.IsSaved());
    }
    // Later copies must not have replaced the first.
    EXPECT_EQ(Contents(file + ".unreadable-1"), damages[0]);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndMadeUpForLater) {
    {
        const LogCapture log;
        Preferences store(folder.path);
        {
            // Writes fail for as long as this object lives.
            const FullDisk full;
            store.Set("coins", 5);
            store.Set("gems", 6);
        }
        EXPECT_FALSE(store.IsSaved());
        // The value is served from memory although it is not on disk yet, and two failed writes
        // give a single warning.
        EXPECT_EQ(store.GetInt("coins"), 5);
        EXPECT_TRUE(store.TakeNotice());
        EXPECT_EQ(log.warnings.size(), 1);

        // The next write that succeeds also carries the ones that failed, as the fresh store below
        // confirms for the coins.
        store.Set("level", 2);
        EXPECT_TRUE(store.IsSaved());
    }
    EXPECT_EQ(Preferences(folder.path).GetInt("coins"), 5);
}

TEST_F(PreferencesTest, ATransactionThatThrowsLeavesNoTrace) {
    {
        Preferences store(folder.path);
        store.Set("gems", 10);
        const auto halfAPurchase = [&] {
            store.Set("gems", 0);
            // The inner transaction finishes, but it belongs to the outer one and has to vanish
            // with it.
            store.Atomically([&] { store.Set("receipt", 1); });
            throw std::runtime_error("no such spell");
        };
        EXPECT_THROW(store.Atomically(halfAPurchase), std::runtime_error);
        EXPECT_EQ(store.GetInt("gems"), 10);
        // The store must still accept writes after the rollback, and this one must not bring the
        // undone values along.
        store.Set("later", 1);
    }
    const Preferences store(folder.path);
    EXPECT_EQ(store.GetInt("gems"), 10);
    EXPECT_FALSE(store.Find("receipt"));
}

/// Counts upwards in two keys at once, and sends each number down the pipe once it has been written.
[[noreturn]] void WriteUntilKilled(const std::string& folder, int pipe) {
    Preferences store(folder);
    // Goes on from the last saved number, so the count keeps rising from round to round.
    for (int count = store.GetInt("paid") + 1;; ++count) {
        store.Atomically([&] {
            store.Set("paid", count);
            // Bulk between the two keys gives a kill more room to land inside the transaction. The
            // letter changes with each count; 27, for example, writes b.
            store.Set("ballast", std::string(10'000, static_cast<char>('a' + count % 26)));
            store.Set("received", count);
        });
        // A number is sent only after its transaction has returned, so the reader may rely on it
        // being saved. Leaving through _exit skips the cleanup inherited from the parent.
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, AKillInTheMiddleOfWritingLosesNothingThatReturned) {
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(folder.path, ends[1]);
        // With its own copy of this end open, the parent would never see the pipe end, and the
        // reading loop below would not finish.
        close(ends[1]);

        int returned = 0;
        // Waits for the first finished transaction, so that there is something to lose.
        ASSERT_EQ(read(ends[0], &returned, sizeof returned), sizeof returned);
        // Moves the kill along from 0 to 24 * 370 = 8880 microseconds, to catch the writer at
        // different points.
        usleep(round * 370);
        kill(writer, SIGKILL);
        // The writer must be gone before its folder is opened again.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &returned, sizeof returned) > 0) continue;
        close(ends[0]);

        Preferences store(folder.path);
        EXPECT_FALSE(store.TakeNotice());
        // May be ahead by one, if the kill fell between saving a number and sending it.
        EXPECT_GE(store.GetInt("paid"), returned);
        EXPECT_EQ(store.GetInt("paid"), store.GetInt("received"));
    }
}

}  // namespace
}  // namespace tusk
