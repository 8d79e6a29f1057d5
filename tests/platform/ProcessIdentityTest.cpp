#include "platform/linux/ProcessIdentity.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

TEST(ProcessIdentityTest, TheStartTimeIsTheTwentySecondFieldAfterTheCommandName) {
    const std::string fields4to21 = " 1 1 1 0 -1 4194304 99 0 0 0 0 0 0 0 20 0 1 0";
    const struct {
        std::string stat;
        std::optional<std::string> startTime;
    } cases[] = {
        {"22562 (cat) R" + fields4to21 + " 265804 3133440 390\n", "265804"},
        {"7 (a b) c) S" + fields4to21 + " 42 0", "42"},
        {"7 ()) ((x) S" + fields4to21 + " 42", "42"},
        {"7 (cat) R" + fields4to21, std::nullopt},
        {"7 (cat) R" + fields4to21 + " -5 0", std::nullopt},
        {"7 (cat) R" + fields4to21 + " 12x 0", std::nullopt},
        {"7 cat R 1 2 3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startTimeFromStat(c.stat), c.startTime) << c.stat;
    }
}

TEST(ProcessIdentityTest, NamesRunningProcessesOnly) {
    const std::string self = thisProcessIdentity();
    EXPECT_EQ(processIdentity(::getpid()), self);
    EXPECT_TRUE(self.starts_with(std::to_string(::getpid()) + ' ')) << self;
    EXPECT_NE(processIdentity(::getppid()), self);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(processIdentity(child), std::nullopt) << "it has ended";
}

}  // namespace
}  // namespace platform
