/*
 * Evaluates formulas by rewriting text. mathFunc replaces each innermost parenthesised group,
 * together with the function name before it, by its value until no parentheses are left.
 * mathArithmetic then splits the rest into tokens and reduces them, multiplication and division
 * first. Values pass between the steps as text with six decimals, so rounding carries over: 1/3*3
 * gives 0.999999.
 */
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarv {
namespace {

using MathStype = MathTools::MathStype;

struct Function
{
    std::string_view name;
    MathStype type;
    double (*apply)(double);
};

// Longer names first, since they end in the shorter ones.
const Function kFunctions[] = {
    {"acsin", MathStype::ArcSine, std::asin},
    {"accos", MathStype::ArcCosine, std::acos},
    {"actan", MathStype::ArcTangent, std::atan},
    {"sin", MathStype::Sine, std::sin},
    {"cos", MathStype::Cosine, std::cos},
    {"tan", MathStype::Tangent, std::tan},
    {"", MathStype::None, [](double x) { return x; }},
};

// The text "2*acsin" matches the row of ArcSine before that of Sine, and the length of the matched
// name tells mathFunc how much to replace.
const Function& functionEnding(std::string_view text)
{
    return *std::ranges::find_if(kFunctions, [&](const Function& function) { return text.ends_with(function.name); });
}

/// Operands and operators by turns, beginning and ending with an operand.
std::vector<std::string> tokenize(const std::string& formula)
{
    // Begins with one empty operand, so a leading minus becomes an operator with nothing on its
    // left: -5 is worked out as 0 - 5.
    std::vector<std::string> tokens(1);
    for (const char symbol : formula) {
        // Taken anew for each symbol, since the insert below may move the tokens.
        std::string& operand = tokens.back();
        // A minus right after an operator is a sign, which occurs when a group's negative value is
        // put back: 2-(3-5) becomes 2--2.000000. A second sign cancels the first.
        const bool isSign = tokens.size() > 1 && (operand.empty() || operand == "-");
        if (isSign && symbol == '-')
            operand = operand.empty() ? "-" : "";
        else if (std::string_view("+-*/").find(symbol) != std::string_view::npos)
            tokens.insert(tokens.end(), {std::string(1, symbol), ""});
        else
            operand += symbol;
    }
    return tokens;
}

// Works from left to right, each result becoming the left operand of the next operator: 8/4*2 is
// reduced to 2*2 and then to 4.
void applyOperators(std::vector<std::string>& tokens, std::string_view operators)
{
    for (auto operation = tokens.begin() + 1; operation != tokens.end();) {
        if (operators.find(*operation) == std::string_view::npos) {
            operation += 2;
            continue;
        }
        operation[-1] = MathTools::mathing(operation[-1], operation[1], *operation);
        operation = tokens.erase(operation, operation + 2);
    }
}

} // namespace

std::string MathTools::mathing(const std::string& left, const std::string& right, const std::string& operation)
{
    const float a = StringTools::toFloat(left);
    const float b = StringTools::toFloat(right);
    float result = 0;
    if (operation == "+")
        result = a + b;
    else if (operation == "-")
        result = a - b;
    else if (operation == "*")
        result = a * b;
    else if (operation == "/")
        result = a / b;
    return StringTools::toString(result);
}

std::string MathTools::mathArithmetic(const std::string& formula)
{
    std::vector<std::string> tokens = tokenize(formula);
    applyOperators(tokens, "*/");
    applyOperators(tokens, "+-");
    return tokens.front();
}

std::string MathTools::mathFunc(std::string formula, MathStype function)
{
    // The first closing parenthesis always ends an innermost group.
    for (std::size_t close = 0; (close = formula.find(')')) != std::string::npos;) {
        const std::size_t open = formula.rfind('(', close);
        if (open == std::string::npos)
            return {};
        const Function& named = functionEnding(std::string_view(formula).substr(0, open));
        // In 2*sin(0) the parentheses are at 5 and 7 and the name begins at 2, so 2*0.000000
        // remains.
        const std::size_t begin = open - named.name.size();
        formula.replace(begin, close + 1 - begin, mathFunc(formula.substr(open + 1, close - open - 1), named.type));
    }
    if (formula.find('(') != std::string::npos)
        return {};

    const double value = StringTools::toFloat(mathArithmetic(formula));
    const auto* known = std::ranges::find(kFunctions, function, &Function::type);
    return StringTools::toString(static_cast<float>(known == std::end(kFunctions) ? value : known->apply(value)));
}

} // namespace tarv
