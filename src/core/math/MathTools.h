#pragma once

#include <string>

namespace tarv {

/// The one random generator that the whole game draws from, and a few numeric helpers. Main thread only.
/// The same seed gives the same draws on every machine, which is why no standard distribution is used.
class MathTools
{
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float SQUARE_ROOT_2 = 1.4142135f;
    static constexpr float SQUARE_ROOT_3 = 1.7320508f;
    static constexpr float MARK_SQUARE_ROOT_2 = 0.70710677f;
    static constexpr float MARK_SQUARE_ROOT_3 = 0.57735026f;

    static void setTimeSeed(long long seed);

    // Uniform draws. Bounds come in either order and are both included; equal bounds use up no draw.

    /// From 0 to the largest int.
    static int randIntNum();
    static int randIntNum(int bound);
    static int randIntNum(int a, int b);
    /// From 0 to 1.
    static float randFloatNum();
    static float randFloatNum(float bound);
    static float randFloatNum(float a, float b);

    // Normal draws. Two bounds lie two standard deviations either side of the mean and do not limit the result;
    // one number is twice the mean. The deviation is otherwise 1.

    static int randIntWithGND();
    static int randIntWithGND(int n);
    static int randIntWithGND(int a, int b);
    static float randFloatWithGND();
    static float randFloatWithGND(float n);
    static float randFloatWithGND(float a, float b);

    static double getMax(double a, double b) { return a > b ? a : b; }
    static double getMin(double a, double b) { return a < b ? a : b; }
    /// The count of decimal digits.
    static int getNumBit(int n);

    /// 0 for 0.
    static float loge(float x);
    static float log10(float x);
    static float log2(float x);
    /// -1 for a base that is not positive, 0 for 0.
    static float logn(float base, float x);
    static float expe(float x);
    static float exp2(float power);
    static float exp10(float power);
    /// 0 for a negative base.
    static float expn(float base, float power);

    // Formulas written as text. Results are single precision, written with six decimals.

    /// The function that is applied to a formula's value; angles are radians.
    enum class MathStype
    {
        None,
        Sine,
        Cosine,
        Tangent,
        ArcSine,
        ArcCosine,
        ArcTangent
    };

    /// One of "+", "-", "*" and "/"; any other operator gives 0.
    static std::string mathing(const std::string& left, const std::string& right, const std::string& operation);
    /// A formula without parentheses. A missing operand counts as 0; a plain number keeps its own text.
    static std::string mathArithmetic(const std::string& formula);
    /// Also takes parentheses and "sin", "cos", "tan", "acsin", "accos", "actan". Empty if parentheses do not pair.
    static std::string mathFunc(std::string formula, MathStype function);
};

} // namespace tarv
