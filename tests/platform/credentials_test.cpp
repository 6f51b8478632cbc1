/*
 * Checks that Credentials keeps secrets in the desktop keyring, replaces them, and reports failure
 * when there is none. The enabled tests only prepare an environment and judge the outcome; the
 * disabled ones do the reading and writing in the process that RunAlone starts.
 */
#include "platform/credentials.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/world_test.h"

namespace tusk {
namespace {

// A process finds its session bus once and for all, and these tests must never reach the developer's
// own keyring. So each runs its disabled twin in a new process, with a home folder of its own.

constexpr const char* kSecret = "a mammoth never forgets";

// The launcher stands among the arguments of env, so it may be a wrapping command or one more
// variable. The path of the test program is resolved here, because in the child that link would
// name another program. Output goes to a log that is printed on failure, and the closing false
// keeps the exit status from becoming that of cat.
int RunAlone(const std::string& home, std::string_view launcher, std::string_view test) {
    return std::system(
        fmt::format("env -u DISPLAY HOME={0} XDG_DATA_HOME={0} XDG_RUNTIME_DIR={0} TUSK_OWN_BUS=1 {1} '{2}' "
                    "--gtest_also_run_disabled_tests --gtest_filter=CredentialsTest.DISABLED_{3} "
                    ">{0}/log 2>&1 || {{ cat {0}/log; false; }}",
                    home, launcher, std::filesystem::read_symlink("/proc/self/exe").string(), test)
            .c_str());
}

TEST(CredentialsTest, TheKeyringKeepsASecretAndNotInTheClear) {
    const TempFolder home;
    // Opens a private bus, unlocks a keyring with a password from standard input, and only then
    // runs the test program, which arrives as the arguments of the inner shell.
    constexpr const char* kWithKeyring =
        R"(dbus-run-session -- sh -c 'printf sesame | gnome-keyring-daemon --unlock --components=secrets && "$@"' sh)";
    ASSERT_EQ(RunAlone(home.path, kWithKeyring, "StoresAndReplaces"), 0);
    EXPECT_TRUE(std::filesystem::exists(home.path + "/keyrings/login.keyring"));
    // A result of 0 from grep would mean that the secret was found as plain text.
    EXPECT_NE(std::system(fmt::format("grep -rqsD skip '{}' {}", kSecret, home.path).c_str()), 0);
}

TEST(CredentialsTest, WithoutAKeyringNothingIsKept) {
    const TempFolder home;
    EXPECT_EQ(RunAlone(home.path, "DBUS_SESSION_BUS_ADDRESS=unix:path=/nowhere", "StoresNothing"), 0);
}

TEST(CredentialsTest, DISABLED_StoresAndReplaces) {
    // Protects whoever runs the disabled tests by hand: without the variable, no keyring is
    // touched.
    if (!std::getenv("TUSK_OWN_BUS")) GTEST_SKIP();
    EXPECT_EQ(Credentials::Read("password"), "");
    EXPECT_TRUE(Credentials::Write("password", "first"));
    EXPECT_TRUE(Credentials::Write("password", kSecret));
    EXPECT_EQ(Credentials::Read("password"), kSecret);
    EXPECT_EQ(Credentials::Read("another"), "");

    // Bytes that are not valid UTF-8 must come back unchanged.
    EXPECT_TRUE(Credentials::Write("odd", "a\xff\xe2\x82"));
    EXPECT_EQ(Credentials::Read("odd"), "a\xff\xe2\x82");
    const LogCapture log;
    // A zero byte inside the secret is refused with an error that names the key, and the earlier
    // secret stays.
    EXPECT_FALSE(Credentials::Write("password", std::string("a\0b", 3)));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("password")));
    EXPECT_EQ(Credentials::Read("password"), kSecret);
}

TEST(CredentialsTest, DISABLED_StoresNothing) {
    if (!std::getenv("TUSK_OWN_BUS")) GTEST_SKIP();
    EXPECT_FALSE(Credentials::Write("password", kSecret));
    EXPECT_EQ(Credentials::Read("password"), "");
}

}  // namespace
}  // namespace tusk
