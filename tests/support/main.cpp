/*
 * Runs the tests with a listener that compares the count of logged errors before and after each
 * one.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace {

class FailOnLoggedErrors final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { errorsBefore = tusk::LoggedErrorCount(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(tusk::LoggedErrorCount(), errorsBefore)
            << "The test logged an error that it did not expect.";
    }

    int errorsBefore = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest owns the listener from here. It calls end events in reverse order, so this check
    // adds its failure before the default printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
