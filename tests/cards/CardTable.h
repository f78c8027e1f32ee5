#pragma once

#include "cards/CardSprite.h"
#include "cards/rules/CardValueText.h"
#include "support/GameTest.h"

/// The game with the card sheets loaded, and an empty layer to lay cards on.
class CardTable : public GameTest
{
protected:
    using Names = std::vector<std::string>;

    void SetUp() override;

    /// Makes a card and lays it on the layer, face down.
    CardSprite& lay(CardType type, const std::string& title);
    /// An ordinary card with the decorations of a level, turned face up.
    CardSprite& layDecorated(const std::string& title, const std::string& codes, const std::string& parameters = "");

    /// Whether the node, or a visible descendant, shows that frame.
    static bool shows(const engine::Node& node, const std::string& frame);
    /// The texts of all visible labels in the subtree.
    static Names textsOn(const engine::Node& node);

    engine::Node* layer = nullptr;
};
