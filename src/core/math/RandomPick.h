#pragma once

#include "core/math/MathTools.h"

#include <iterator>

namespace tarv {

/// One element of a container that is not empty, each as likely as any other.
template <typename Container>
auto pickRandom(const Container& items)
{
    return *std::next(items.begin(), MathTools::randIntNum(0, static_cast<int>(items.size()) - 1));
}

} // namespace tarv
