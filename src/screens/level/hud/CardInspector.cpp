/*
 * Finds the topmost card under a touch by testing the bounds of the cards that have a sprite, and
 * writes its slot id and those of its neighbours into a panel at the left edge. It reads the game
 * through a const pointer and keeps no card between touches.
 */
#include "screens/level/hud/CardInspector.h"

#include "board/GameQuillacre.h"
#include "cards/CardSprite.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kInfoShowTime = 15;

std::string idOf(const CardQuillacreInfo* card)
{
    const TileObjectInfo* slot = card->getTileObjectInfo();
    // A card without a slot is listed as "?".
    return slot ? std::to_string(slot->getID()) : "?";
}

std::string idsOf(const CardInfoSet& cards)
{
    std::string ids;
    for (const CardQuillacreInfo* card : cards)
        ids += (ids.empty() ? "" : ",") + idOf(card);
    return ids;
}

} // namespace

CardInspector::CardInspector(const GameQuillacre* game) : m_pGame(game)
{
    setTouchEnabled(true);

    auto* panel = make<Panel>();
    panel->setFill({128, 128, 128, 128});
    panel->setSize({200, 150});
    panel->setAnchor({0, 0.5f});
    panel->setPosition(view().visibleRect().left() + 10, view().visibleRect().center().y);
    panel->setVisible(false);
    addChild(m_pInfoPanel = panel);

    m_pInfoLabel = make<Text>("", "", 20.0f);
    m_pInfoLabel->setName("Label_CardInfo");
    m_pInfoLabel->setAlignment(AlignX::Left);
    m_pInfoLabel->setShadow();
    m_pInfoLabel->setAnchor({0, 0});
    m_pInfoLabel->setPosition(10, 20);
    panel->addChild(m_pInfoLabel);
}

bool CardInspector::touchBegan(const Touch& touch)
{
    mouseHandler(touch.location);
    return false;
}

void CardInspector::mouseHandler(Vec2 point)
{
    const CardQuillacreInfo* top = nullptr;
    for (const auto& [id, card] : m_pGame->getCardInfos()) {
        const CardSprite* sprite = card->getCardSprite();
        // Between cards of equal depth the later one in the map wins. Only cards with a sprite
        // become top, so its sprite can be read here without a check.
        if (sprite && sprite->worldBoundingBox().contains(point) && (!top || sprite->z() >= top->getCardSprite()->z()))
            top = card;
    }
    // A touch beside the cards leaves the panel and its running time as they were.
    if (!top)
        return;
    m_pInfoLabel->setText("  ID:" + idOf(top) + "\n  UP:" + idsOf(top->getUpCards()) +
                          "\nDOWN:" + idsOf(top->getDownCards()));
    // Without the stop, an earlier hide would cut the new text short: touches at 0 and 10 seconds
    // would close the panel at 15 instead of 25.
    m_pInfoPanel->stopAllActions();
    m_pInfoPanel->run(sequence(show(), delay(kInfoShowTime), hide()));
}
