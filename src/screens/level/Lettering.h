#pragma once

#include <string>

namespace engine {
class Text;
}

struct TextInfo;

/// Texts that the HUD and the level's dialogs share.

/// How many of a prop the player has, or a plus that invites to buy some.
void showStock(engine::Text* label, int count);

/// A new text in the font for numbers.
engine::Text* makeNumberText(const std::string& text, const TextInfo& style, int fontSize);
