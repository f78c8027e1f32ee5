/*
 * Fixes the random sequence bit for bit, then checks the normal draws, digit counts and
 * logarithms. The generator's state is shared by all static calls, so the first test needs a
 * process in which nothing has drawn or seeded yet, and the exact draws depend on the order of
 * calls after the seed.
 */
#include "core/math/MathTools.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

using tarv::MathTools;

namespace {

// Takes one generator step from the given state and scales the result as randFloatNum does. State
// 1 steps to 16807, which gives 16806 / 2^31.
float unitDrawAfter(long long state)
{
    return static_cast<float>(state * 16807 % 2147483647 - 1) * 0x1p-31f;
}

// Spread is measured around the expected mean. With 20,000 draws the mean's standard error is
// about 0.007 deviations, so the 0.03 tolerance leaves wide room for chance.
template <typename Draw>
void expectNormal(Draw draw, double mean, double deviation)
{
    constexpr int Count = 20000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < Count; ++i) {
        const double value = draw();
        sum += value;
        squares += (value - mean) * (value - mean);
    }
    EXPECT_NEAR(sum / Count, mean, deviation * 0.03);
    EXPECT_NEAR(std::sqrt(squares / Count), deviation, deviation * 0.03);
}

} // namespace

TEST(MathTools, StartsAsTheMinimalStandardGenerator)
{
    // Park and Miller's published check: the state after 10,000 steps from 1.
    for (int step = 0; step < 10000; ++step)
        MathTools::randFloatNum();
    EXPECT_EQ(MathTools::randFloatNum(), unitDrawAfter(1043618065));
}

TEST(MathTools, ReducesTheSeedToAStateThatIsNotZero)
{
    // Seeds are reduced modulo 2^31-1, and a remainder of 0 becomes 1 because the generator would
    // stay at zero for good. Taken as unsigned 64-bit, -1 is 2^64-1, which leaves 3.
    const std::pair<long long, long long> cases[] = {{0, 1}, {2147483647, 1}, {1700000000000, 1340435223}, {-1, 3}};
    for (const auto& [seed, state] : cases) {
        MathTools::setTimeSeed(seed);
        EXPECT_EQ(MathTools::randFloatNum(), unitDrawAfter(state)) << seed;
    }
}

TEST(MathTools, DrawsAreExactToTheBit)
{
    MathTools::setTimeSeed(1700000000000);
    for (const int expected : {873937946, 1469863287, 2041472973})
        EXPECT_EQ(MathTools::randIntNum(), expected);

    // Equal bounds leave the sequence undisturbed.
    EXPECT_EQ(MathTools::randIntNum(5, 5), 5);
    EXPECT_EQ(MathTools::randFloatNum(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(MathTools::randIntWithGND(4, 4), 4);

    // Bounds may come in either order, and both ends can be drawn.
    for (const int expected : {5, 3, 7, 6, 5})
        EXPECT_EQ(MathTools::randIntNum(7, 3), expected);
    for (const float expected : {0x1.10a072p+1f, 0x1.f76192p+0f, 0x1.13706p+1f})
        EXPECT_EQ(MathTools::randFloatNum(2.2f, 1.8f), expected);
    // The width of this range does not fit in an int.
    EXPECT_LT(MathTools::randIntNum(INT_MIN, INT_MAX), 0);
}

TEST(MathTools, NormalDrawsHaveTheirMeanAndDeviation)
{
    // The mean is the middle of the range and the deviation a quarter of its width in whole
    // numbers: 40 gives 10, while 7 gives 1.
    expectNormal([] { return MathTools::randFloatWithGND(50, 10); }, 30, 10);
    expectNormal([] { return MathTools::randFloatWithGND(7); }, 3.5, 1);
    expectNormal([] { return MathTools::randIntWithGND(2000, 6000); }, 4000, 1000);
}

TEST(MathTools, CountsDigitsExactly)
{
    // The sign is not counted, and INT_MIN has no positive int to be turned into.
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {-123456, 6}, {99999999, 8}, {INT_MIN, 10}};
    for (const auto& [number, digits] : cases)
        EXPECT_EQ(MathTools::getNumBit(number), digits) << number;
}

TEST(MathTools, LogarithmsAndPowersAnswerOutsideTheirDomain)
{
    EXPECT_FLOAT_EQ(MathTools::logn(3, 81), 4);
    EXPECT_FLOAT_EQ(MathTools::log2(MathTools::exp2(5)), 5);
    EXPECT_EQ(MathTools::logn(0, 8), -1);
    EXPECT_EQ(MathTools::logn(2, 0), 0);
    EXPECT_EQ(MathTools::loge(0), 0);
    EXPECT_EQ(MathTools::expn(-2, 2), 0);
}
