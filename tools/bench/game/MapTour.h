#pragma once

namespace drive {
class Driver;
}

/// The map's pages as the game's benchmark looks at them: from the page shown to the last and back, turning each as a
/// player does, by dragging the map until the sign at its edge is in reach and pressing it.
namespace bench {

constexpr int kPages = 14;

/// The page that holds a player's highest level; a player past the last level stays on the last page.
int pageOf(int stage);

/// To the last page and back to `page`, the one that was shown.
void visitAllPages(drive::Driver& driver, int page);

} // namespace bench
