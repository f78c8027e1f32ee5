#pragma once

#include <string>

namespace desktop {

/// The pages that the game links to. Their addresses are build settings.
enum class Link
{
    Rate,
    Privacy,
    Terms,
    MoreGames,
};

// Each hands its address to the desktop, or tells the player that none is set.

void openLink(Link link);
void writeSupportMail(int level);

} // namespace desktop
