/*
 * The ready dialog of a normal level, with a guided first use of a booster laid over it. While
 * m_bIsFirstUseProps is set, the overrides replace the shared behaviour: back does nothing, a
 * booster is chosen at once, and play goes to the board without charging. The guide moves from the
 * left booster to Button_Retry. At each step spotlight changes the allowed button, the hole in the
 * shade and the arrow together, so that they agree.
 */
#include "screens/level/UIGameReady.h"

#include "board/data/GamePlayData.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/common/Flourishes.h"
#include "screens/level/LevelExits.h"

using namespace engine;
using tarv::Tools;

namespace {

constexpr int kFirstTutorialLevel = 5;
constexpr int kShadeDepth = 200;
constexpr int kArrowDepth = 300;

} // namespace

bool UIGameReady::init(int level, bool leaveToMap)
{
    UserData* player = UserData::getInstance();
    if (!ReadyDialog::init(CommonData::m_sUIGameReadyName, GAME_MODE::Normal, level, player->getHeightStarCount(level)))
        return false;
    m_bIsLeaveToMap = leaveToMap;
    // At level 4 the flag is left alone. The first ready dialog at level 5 or above uses it up.
    m_bIsFirstUseProps = level >= kFirstTutorialLevel && player->getIsFirstInsterCard();
    if (m_bIsFirstUseProps) {
        // Cleared before the guide starts, so it is not shown again even if the player quits
        // halfway.
        player->setIsFirstInsterCard(false);
        playFirstUseProps();
    }
    return true;
}

void UIGameReady::onBack()
{
    if (!m_bIsFirstUseProps)
        ReadyDialog::onBack();
}

void UIGameReady::leave()
{
    // Without the flag the dialog just closes over whatever lies below it.
    if (!m_bIsLeaveToMap) {
        close();
        return;
    }
    playEffect(Sound::DialogClose);
    goToMap();
}

void UIGameReady::clickPlay()
{
    if (!m_bIsFirstUseProps) {
        ReadyDialog::clickPlay();
        return;
    }
    // Skips the shared clickPlay, so neither the price nor any booster stock is taken here.
    stopInput();
    goToBoard();
}

void UIGameReady::clickBooster(const Booster& booster, float offerWait)
{
    if (!m_bIsFirstUseProps) {
        ReadyDialog::clickBooster(booster, offerWait);
        return;
    }
    booster.setChosen(true);
    // Refreshes the buttons first, so the choice is visible for 0.2 seconds before the spotlight
    // moves on.
    upPropsBtnInfo();
    run(sequence(delay(0.2f), call([this] { playFirstUsePropsNext(); })));
}

void UIGameReady::playFirstUseProps()
{
    m_pStencil = make<Node>();
    auto* shade = make<ClippingNode>(m_pStencil);
    // Inverted, the shade is drawn everywhere except where the stencil has pixels. The stencil is
    // empty at first, so the whole dialog is dark until the first spotlight.
    shade->setInverted(true);
    // Pixels of the stencil fainter than this cut no hole, so the hole follows the button's
    // outline and not its rectangle.
    shade->setAlphaThreshold(0.1f);
    shade->addChild(make<ColorLayer>(kBlack.withAlpha(128)));
    root()->addChild(shade, kShadeDepth);

    m_pArrow = addSprite(*this, "arrow.png", {}, kArrowDepth);
    m_pArrow->setName("Image_Arrow");
    m_pArrow->setAnchor({1, 0.5f});
    m_pArrow->setScale(0.5f);
    m_pArrow->setRotation(90);
    m_pArrow->setVisible(false);

    allowOnly("");
    run(sequence(delay(0.5f), call([this] { spotlight("Button_Left"); })));
}

void UIGameReady::playFirstUsePropsNext()
{
    spotlight("Button_Retry");
}

void UIGameReady::allowOnly(std::string_view button)
{
    // A name that is not in this list turns all six buttons off. A new button on the dialog has to
    // be added here, or it stays open to touches during the guide.
    for (const char* name :
         {"Button_Left", "Button_Mid", "Button_Right", "Button_Multiple", "Button_Retry", "Button_Close"})
        widget(name)->setTouchEnabled(name == button);
}

void UIGameReady::spotlight(std::string_view name)
{
    allowOnly(name);
    const Widget* button = widget(name);
    // A copy serves as the hole, so the real button keeps its place and its clicks.
    Widget* hole = button->clone();
    hole->setPosition(Tools::getRelativePosition(button, root()));
    m_pStencil->removeAllChildren();
    m_pStencil->addChild(hole);

    // The bobbing never ends by itself, so the old one has to stop before the arrow is moved.
    m_pArrow->stopAllActions();
    // The top middle of the button, where the arrow's anchor at its right end is placed.
    m_pArrow->setPosition(Tools::getRelativePosition(button->size().at({0.5f, 1}), button, this));
    m_pArrow->setVisible(true);
    m_pArrow->run(bobForever(40));
}
