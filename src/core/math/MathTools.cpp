/*
 * Wraps the standard logarithms and powers, working in float or narrowing a double result to it,
 * with fixed answers for some inputs outside a function's domain.
 */
#include "core/math/MathTools.h"

#include <cmath>
#include <numbers>

namespace tarv {

// Division rounds toward zero, so a sign adds nothing: -120 goes to -12, -1 and 0, which makes 3.
// Zero itself counts as 1 digit.
int MathTools::getNumBit(int n)
{
    int digits = 1;
    while ((n /= 10) != 0)
        ++digits;
    return digits;
}

float MathTools::loge(float x)
{
    return x == 0 ? 0 : std::log(x);
}

float MathTools::log10(float x)
{
    return std::log10(x);
}

float MathTools::log2(float x)
{
    return static_cast<float>(std::log(x) / std::numbers::ln2);
}

float MathTools::logn(float base, float x)
{
    if (base <= 0)
        return -1;
    return x == 0 ? 0 : std::log(x) / std::log(base);
}

float MathTools::expe(float x)
{
    return std::exp(x);
}

float MathTools::exp2(float power)
{
    return static_cast<float>(std::pow(2.0, power));
}

float MathTools::exp10(float power)
{
    return static_cast<float>(std::pow(10.0, power));
}

float MathTools::expn(float base, float power)
{
    return base < 0 ? 0 : std::pow(base, power);
}

} // namespace tarv
