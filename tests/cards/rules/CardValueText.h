#pragma once

#include "cards/rules/PokerAboutInfos.h"

#include <ostream>

/// Lets failed comparisons show card values in their text form.
inline void PrintTo(const PokerAboutInfos& value, std::ostream* out)
{
    *out << value.toString();
}

/// Card values from their text forms, as in `valuesOf({"{0-48-5-31}"})`.
inline CardValues valuesOf(std::initializer_list<const char*> texts)
{
    CardValues values;
    for (const char* text : texts)
        values.emplace_back(text);
    return values;
}
