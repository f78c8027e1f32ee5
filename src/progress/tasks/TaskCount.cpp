/*
 * Works out a count that is fixed or scaled by an entry cost, and converts it from table cells and
 * to and from saves.
 */
#include "progress/tasks/TaskCount.h"

#include "core/text/StringTools.h"

#include <climits>
#include <cmath>

using tarv::StringTools;

namespace {

/// The "K*" in front of a factor.
constexpr std::size_t kFactorPrefixLength = 2;

// The limits come before the cast, as casting a double outside the range of int is undefined. NaN
// ends up as INT_MIN.
int wholePart(double value)
{
    return static_cast<int>(std::fmin(std::fmax(value, INT_MIN), INT_MAX));
}

} // namespace

int TaskCount::getTaskCount(int entryCost) const
{
    // With a factor of 1.5 and a minimum of 2000, a cost of 1000 gives 2000 and a cost of 3000
    // gives 4500.
    return m_bIsScaled ? wholePart(std::fmax(m_nMinimum, static_cast<float>(entryCost) * m_fFactor)) : m_nFixedCount;
}

void TaskCount::setByCell(const std::string& cell)
{
    m_bIsScaled = StringTools::isContain(cell, "K", true);
    if (!m_bIsScaled) {
        m_nFixedCount = StringTools::toInt(cell);
        return;
    }
    for (const std::string& piece : StringTools::split(cell, ",")) {
        // The pieces may come in either order, since a plain number is the minimum and anything
        // else the factor. A bare "K" means a factor of 1.
        if (StringTools::isCanToNum(piece))
            m_nMinimum = StringTools::toInt(piece);
        else
            m_fFactor =
                piece.size() < kFactorPrefixLength ? 1 : StringTools::toFloat(piece.substr(kFactorPrefixLength));
    }
}

std::string TaskCount::toString() const
{
    return StringTools::format("%d,%d,%d,%d", m_bIsScaled, m_nFixedCount, wholePart(m_fFactor), m_nMinimum);
}

void TaskCount::setTaskCount(const std::string& saved)
{
    const auto numbers = StringTools::splitToIntArray(saved, ",");
    if (numbers.size() >= 4)
        *this = {numbers[0] != 0, numbers[1], static_cast<float>(numbers[2]), numbers[3]};
}
