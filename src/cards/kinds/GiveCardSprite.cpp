/*
 * Shows the give card's front with either a fixed count or a die. The values must be parsed before
 * init, since an empty list is what selects the die.
 */
#include "cards/kinds/GiveCardSprite.h"

#include "board/data/CommonData.h"
#include "cards/rules/CardTitles.h"
#include "engine/text/BitmapLabel.h"
#include "framework/widgets/NumberScroller.h"

using namespace engine;

namespace {

BitmapLabel* makeCountLabel(const std::string& text, Vec2 position)
{
    BitmapLabel* label = BitmapLabel::fromCharacterMap(text, "ui/card/lucky_text_1.png", {60, 88}, '1');
    label->setPosition(position);
    return label;
}

Node* makeCounterCell(int number, int /*first*/, int /*count*/, Size cell)
{
    Node* label = makeCountLabel(std::to_string(number), cell.center());
    label->setScale(0.6f);
    return label;
}

} // namespace

const CardSpriteInfo* const GiveCardSprite::g_pCardSpriteInfo = registerAs(CardType::Give);

CardValues GiveCardSprite::parseTitleString(const std::string& title)
{
    return CardTitles::give(title);
}

bool GiveCardSprite::init()
{
    // The face comes first because it settles the kind's card size, from which the label and the
    // die take their centre.
    setFace("poker_purple.png");
    addBack();
    if (m_deqValues.empty())
        addDie();
    else
        addCountLabel(m_deqValues.front().m_nNumber);
    return true;
}

void GiveCardSprite::addCountLabel(int count)
{
    // An undo takes the text back from the user text.
    BitmapLabel* label = makeCountLabel(getCountText(count), g_cCardSize.center());
    label->setUserText(label->text());
    label->setName(CommonData::m_sGiveLabelName);
    addChild(label, g_nCardOtherSpriteTag);
}

void GiveCardSprite::addDie()
{
    Node* counter = tarv::NumberScroller::create(1, 1, kDieFaces, {64, 50}, makeCounterCell);
    counter->setPosition(55, 106);
    counter->setName(CommonData::m_sGiveLabelName);
    addChild(counter, 0);

    // Depths 0, 1 and 2 put the counter lowest, then this picture, then the named die on top.
    addPicture("l_0.png", g_cCardSize.center(), 1);
    addPicture("lucky0000.png", g_cCardSize.center(), 2)->setName(CommonData::m_sDiceSpriteName);
}
