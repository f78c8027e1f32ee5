#pragma once

#include "framework/helpers/UITools.h"

/// The player's possessions by the kind that rewards name them with.

long long ownedGoods(UITools::AddType type);
/// The caller saves.
void creditGoods(UITools::AddType type, int count);

/// A count for a narrow label: "99+" above 99.
std::string stockText(long long count);
