#pragma once

#include "board/data/CommonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/helpers/UITools.h"

/// What nearly every screen does to its layout, each in one call. A null widget is ignored, since `findWidget` has
/// reported it already; the calls return their widget, so that a lookup, a binding and an assignment fit on a line.

/// Loads "ui/<name>.csb" into the screen at z 1 and fits it to the visible area. Null if it cannot be read.
engine::Widget* addLayout(engine::Node* screen, const std::string& name);

/// The text of a key in the player's language.
std::string localized(const std::string& key);

/// Shows a text in the language's ordinary font, or in its font for numbers.
engine::Text* setLabel(engine::Text* label, const std::string& text, const TextInfo& style,
                       int fontSize = UITools::kKeepSize);
engine::Text* setNumberLabel(engine::Text* label, const std::string& text, const TextInfo& style,
                             int fontSize = UITools::kKeepSize);

/// The look of counts that stand on pictures: the number font with a thin black outline and a black shadow.
engine::Text* setCountLabel(engine::Text* label, const std::string& text);
void styleAsCount(engine::TextLabel* label);

/// Titles a button in the ordinary font, at the height that the language asks for.
engine::Button* setButtonTitle(engine::Button* button, const std::string& text,
                               const TextInfo& style = CommonData::m_cTextInfoButtonGreen,
                               int fontSize = UITools::kKeepSize);

/// Gives a button the press zoom, the press sound and something to do.
engine::Button* bindButton(engine::Button* button, std::function<void()> onClick);
