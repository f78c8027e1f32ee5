/*
 * Keeps the level buttons, their stars and the gift box in step with the player's progress. Naming
 * the owner refreshes the buttons, and from then on a click goes to that owner. Stars and gift box
 * are found again by node name rather than kept in fields, so a refresh reuses what an earlier one
 * made. The gift box lies in the crop layer but is placed by a button's position, which works
 * while both layers share an origin.
 */
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/sound/PlaySound.h"
#include "progress/map/SetLevel.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/map/UISelectLevel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kStarDepth = 1500;
constexpr int kGiftDepth = 2000;
constexpr const char* kLidName = "TOP_SPRITE";

struct StarPlace
{
    Vec2 offset;
    float rotation = 0;
};

// Added to the button's position together with the star's own offset: two stars stand at (-16, 93)
// and (29, 93) from the button.
constexpr Vec2 kStarOrigin{-60, 75};
/// An arch for each number of stars.
constexpr StarPlace kStarPlaces[UserData::MaxStars][UserData::MaxStars] = {
    {{{65, 20}, 0}},
    {{{44, 18}, -15}, {{89, 18}, 15}},
    {{{21, 10}, -30}, {{65, 20}, 0}, {{109, 10}, 30}},
};

/// Puts the lid back on the box, at rest.
Node* closeLid(Node* box)
{
    Node* lid = box->childByName(kLidName);
    // Ends the endless rattle, which would otherwise go on beside the next action.
    lid->stopAllActions();
    lid->setPosition(box->size().center());
    return lid;
}

Action* rattle()
{
    return repeatForever(sequence(rotateTo(0.15f, -10), rotateTo(0.15f, 0), rotateTo(0.15f, 10), rotateTo(0.15f, 0),
                                  jumpBy(0.4f, {}, 30, 1), delay(1.5f)));
}

} // namespace

void SetLevel::setUISelectLevel(UISelectLevel* owner)
{
    m_pOwner = owner;
    for (const FarmInfo& farm : m_farms) {
        int level = farm.m_nStartLevel;
        for (Button* button : farm.m_levelButtons)
            initButton(button, level++);
    }
}

void SetLevel::initButton(Button* button, int level)
{
    const bool isOpen = level <= reachedLevel();
    button->setEnabled(isOpen);
    button->setTouchEnabled(isOpen);
    // A locked level gets neither handler nor stars; a later refresh supplies them once it is
    // open.
    if (!isOpen)
        return;
    button->setOnClick([this](Widget* sender) { clickButton(sender); });
    showStars(*button, level);
}

void SetLevel::showStars(const Button& button, int level)
{
    // The cap keeps stars - 1 within the rows of kStarPlaces. With 0 stars the table is not read
    // at all.
    const int stars = std::min(UserData::getInstance()->getHeightStarCount(level), UserData::MaxStars);
    for (int i = 0; i < UserData::MaxStars; ++i) {
        const std::string name = tarv::StringTools::format("level%d_start%d", level, i + 1);
        Node* star = m_pButtonLayer->childByName(name);
        if (!star && i < stars) {
            star = make<ImageView>(Picture::frame("play_star_small.png"));
            star->setName(name);
            m_pButtonLayer->addChild(star, kStarDepth);
        }
        if (star)
            star->setVisible(i < stars);
        if (i < stars) {
            const StarPlace& place = kStarPlaces[stars - 1][i];
            star->setPosition(button.position() + kStarOrigin + place.offset);
            star->setRotation(place.rotation);
        }
    }
}

void SetLevel::clickButton(Widget* sender)
{
    if (!m_pOwner)
        return;
    playEffect(Sound::ButtonPress);
    m_pOwner->clickLevelButton(sender);
}

void SetLevel::setCanTouch(bool canTouch)
{
    const int active = UserData::getInstance()->getActiveStage();
    // Stopping at the active stage keeps locked buttons, whose touch initButton turned off, from
    // being switched on.
    for (int level = m_nStartLevel; level < m_nEndLevel && level <= active; ++level) {
        if (Button* button = getButtonWithLevel(level))
            button->setTouchEnabled(canTouch);
    }
}

Button* SetLevel::getButtonWithLevel(int level) const
{
    for (const FarmInfo& farm : m_farms) {
        if (level >= farm.m_nStartLevel && level < farm.m_nEndLevel)
            return farm.m_levelButtons[level - farm.m_nStartLevel];
    }
    return nullptr;
}

Node* SetLevel::giftBox() const
{
    return m_pCropLayer ? m_pCropLayer->childByName(CommonData::m_sNameLotterySprite) : nullptr;
}

Node* SetLevel::addGiftBox()
{
    Sprite* box = addSprite(*m_pCropLayer, "gift_box_1.png", {}, kGiftDepth);
    box->setName(CommonData::m_sNameLotterySprite);
    box->setScale(1.5f);
    addSprite(*box, "gift_box_2.png", {}, 1)->setName(kLidName);
    return box;
}

void SetLevel::upGiftButton(int level)
{
    const Button* button = getButtonWithLevel(level);
    if (!button)
        return;
    Node* box = giftBox() ? giftBox() : addGiftBox();
    box->setPosition(button->position() + Vec2{0, 18});
    // openGiftAnimation hides the box at its end, so a reused one must be shown again.
    box->setVisible(true);
    closeLid(box)->run(rattle());
}

void SetLevel::openGiftAnimation(Node* /*button*/)
{
    // Recorded at once, so that it does not depend on the jump being played to its end.
    UserData::getInstance()->addLotteryLevel();
    const auto openLottery = [this] {
        if (m_pOwner)
            m_pOwner->openLotterLayer();
    };
    Node* box = giftBox();
    if (!box) {
        openLottery();
        return;
    }
    // In the box's own space the lid goes from the middle, at half a width, to 1.5 widths: one box
    // width to the right.
    const Vec2 beside{1.5f * box->size().width, 0};
    // The lottery opens when the lid has landed, after 0.6 seconds. The sequence runs on the lid,
    // so targeted is needed to hide the whole box.
    closeLid(box)->run(sequence(jumpTo(0.6f, beside, 60, 1), call(openLottery), targeted(box, hide())));
}
