/*
 * Lets the first construction throw and the second succeed; a count of two attempts then shows
 * that the failure was not kept and the good instance was made once.
 */
#include "core/base/Singleton.h"

#include <gmock/gmock.h>

namespace {

struct FailsOnce
{
    static inline int attempts = 0;

    FailsOnce()
    {
        if (++attempts == 1)
            throw std::runtime_error("not yet");
    }
};

} // namespace

TEST(Singleton, AFailedCreationIsTriedAgainAndThenKept)
{
    using Holder = tarv::Singleton<FailsOnce>;
    EXPECT_THROW(Holder::getInstance(), std::runtime_error);
    const FailsOnce* instance = Holder::getInstance();
    EXPECT_EQ(Holder::getInstance(), instance);
    EXPECT_EQ(FailsOnce::attempts, 2);
}
