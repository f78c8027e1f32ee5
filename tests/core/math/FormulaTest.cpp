/*
 * Runs formulas given as text through the evaluator and compares the text it returns. A computed
 * value comes back with six decimals, and unbalanced parentheses give an empty string.
 */
#include "core/math/MathTools.h"

#include <gtest/gtest.h>

using tarv::MathTools;

TEST(Formula, FollowsPrecedenceSignsAndParentheses)
{
    // Intermediate results are rounded to six decimals: acsin(1) becomes 1.570796, and doubling
    // that gives 3.141592 rather than 3.141593. An operator with nothing after it is dropped, so
    // "1+" is 1.
    const std::pair<const char*, const char*> cases[] = {{"2+3*4-1", "13.000000"},
                                                         {"8/4/2", "1.000000"},
                                                         {"-3", "-3.000000"},
                                                         {"2*-3", "-6.000000"},
                                                         {"2*(1-3)", "-4.000000"},
                                                         {"5-(1-3)", "7.000000"},
                                                         {"2*-(1-3)", "4.000000"},
                                                         {"-(1-3)", "2.000000"},
                                                         {"((1+2)*(3+4))/2", "10.500000"},
                                                         {"sin(0)+1", "1.000000"},
                                                         {"2*acsin(cos(0))", "3.141592"},
                                                         {"1+", "1.000000"},
                                                         {"1+2)", ""},
                                                         {"(1+2", ""}};
    for (const auto& [formula, value] : cases)
        EXPECT_EQ(MathTools::mathFunc(formula, MathTools::MathStype::None), value) << formula;

    // The function is applied to the finished result: 1-1 is 0, whose cosine is 1.
    EXPECT_EQ(MathTools::mathFunc("1-1", MathTools::MathStype::Cosine), "1.000000");
    EXPECT_EQ(MathTools::mathArithmetic("10"), "10");
    // The remainder would be 2; this operator is not calculated and gives zero.
    EXPECT_EQ(MathTools::mathing("6", "4", "%"), "0.000000");
}
