/*
 * Draws its random numbers from one shared state, so a draw in one place shifts the later results
 * everywhere. The helpers turn outcomes of step into bits, fractions and normal values, which the
 * methods fit to their bounds. Some draws are thrown away and repeated, so the number of steps per
 * call varies. Changing the number or order of steps changes the sequence that a seed gives.
 */
#include "core/math/MathTools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace tarv {

namespace {

// The minimal standard generator of Park and Miller.
constexpr std::uint64_t Multiplier = 16807;
// Prime, so a state from 1 to Modulus - 1 can never lead to 0, where the generator would stay.
constexpr std::uint64_t Modulus = 2147483647;
constexpr std::uint64_t OutcomeCount = Modulus - 1;

std::uint64_t g_state = 1;

/// One of OutcomeCount values, from 0.
std::uint64_t step()
{
    g_state = g_state * Multiplier % Modulus;
    return g_state - 1;
}

std::uint64_t drawBit()
{
    constexpr std::uint64_t OutcomesPerBit = (OutcomeCount - 1) / 2;
    std::uint64_t outcome = step();
    while (outcome >= 2 * OutcomesPerBit)
        outcome = step();
    return outcome / OutcomesPerBit;
}

float drawUnitFloat()
{
    return static_cast<float>(step()) * 0x1p-31f;
}

double drawUnitDouble()
{
    constexpr auto Count = static_cast<double>(OutcomeCount);
    // Separate statements fix which step is the low part; a single expression could evaluate the
    // two in either order.
    const auto low = static_cast<double>(step());
    const auto high = static_cast<double>(step());
    return (low + high * Count) / (Count * Count);
}

/// Marsaglia's polar method.
template <typename Real>
Real drawNormal(Real mean, Real deviation, Real (*drawUnit)())
{
    for (;;) {
        const Real p = 2 * drawUnit() - 1;
        const Real q = 2 * drawUnit() - 1;
        const Real squares = p * p + q * q;
        if (squares <= 1 && squares != 0)
            return mean + deviation * (q * std::sqrt(-2 * std::log(squares) / squares));
    }
}

template <typename Real>
Real drawNormalBetween(Real a, Real b, Real (*drawUnit)())
{
    // Bounds 0 and 8 give mean 4 and deviation 2.
    return a == b ? b : drawNormal((a + b) / 2, std::abs(a - b) / 4, drawUnit);
}

int truncateToInt(double value)
{
    // Clamped first, because converting a double outside the range of int is undefined. Fractions
    // are cut toward zero, so -0.9 becomes 0.
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace

void MathTools::setTimeSeed(long long seed)
{
    // A negative seed first wraps to a large unsigned number. Multiples of Modulus leave 0 and are
    // raised to 1, so seeds 0 and 1 give the same sequence.
    g_state = std::max<std::uint64_t>(static_cast<std::uint64_t>(seed) % Modulus, 1);
}

int MathTools::randIntNum()
{
    // One step has two outcomes too few for 31 bits, so a bit is drawn on top and the excess thrown away.
    for (;;) {
        // The high part is 0 or 2147483646; with the latter, only steps 0 and 1 stay within
        // INT_MAX.
        const std::uint64_t high = drawBit() * OutcomeCount;
        const std::uint64_t value = high + step();
        if (value <= INT_MAX)
            return static_cast<int>(value);
    }
}

int MathTools::randIntNum(int bound)
{
    return randIntNum(0, bound);
}

int MathTools::randIntNum(int a, int b)
{
    if (a == b)
        return a;
    // Kept in long long, since 0 to INT_MAX spans 2147483648 values, one more than an int holds.
    const long long low = std::min(a, b);
    const long long span = std::max(a, b) - low + 1;
    return static_cast<int>(low + randIntNum() % span);
}

float MathTools::randFloatNum()
{
    return drawUnitFloat();
}

float MathTools::randFloatNum(float bound)
{
    return randFloatNum(0, bound);
}

float MathTools::randFloatNum(float a, float b)
{
    if (a == b)
        return a;
    const auto [low, high] = std::minmax(a, b);
    // Rounds once, whereas a written-out product and sum may or may not be fused, which could
    // change the last digit between machines.
    return std::fma(high - low, drawUnitFloat(), low);
}

int MathTools::randIntWithGND()
{
    return randIntWithGND(0);
}

int MathTools::randIntWithGND(int n)
{
    return truncateToInt(drawNormal(n / 2.0, 1.0, drawUnitDouble));
}

int MathTools::randIntWithGND(int a, int b)
{
    return truncateToInt(drawNormalBetween<double>(a, b, drawUnitDouble));
}

float MathTools::randFloatWithGND()
{
    return randFloatWithGND(0);
}

float MathTools::randFloatWithGND(float n)
{
    return drawNormal(n / 2, 1.0f, drawUnitFloat);
}

float MathTools::randFloatWithGND(float a, float b)
{
    return drawNormalBetween(a, b, drawUnitFloat);
}

} // namespace tarv
