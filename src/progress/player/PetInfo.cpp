/*
 * Turns a pet's id and flags into text and back; flags are written as 1 or -1, though 0 also reads
 * as false.
 */
#include "progress/player/PetInfo.h"

#include "core/text/StringTools.h"

using tarv::StringTools;

std::string PetInfo::toString() const
{
    return StringTools::format("%d,%d,%d", m_nId, m_bIsLock ? 1 : -1, m_bIsNew ? 1 : -1);
}

bool PetInfo::setInfo(const std::string& text)
{
    const auto numbers = StringTools::splitToIntArray(text, ",");
    if (numbers.size() < 3)
        return false;
    *this = {.m_nId = numbers[0], .m_bIsLock = numbers[1] > 0, .m_bIsNew = numbers[2] > 0};
    return true;
}
