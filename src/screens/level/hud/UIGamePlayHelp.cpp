/*
 * Sets up and moves the buttons along the bottom of the level screen: giving up, taking back a
 * move, buying cards and the two prop panels. The init methods find the widgets, store their
 * resting points and bind clicks, most of which go on to the game object. The show methods then
 * slide or fade the buttons, each remembering its last state so that a repeated request does
 * nothing. `initGameEndButton` has to run before `initGiveCardPanels`, which lines its panels up
 * with that button. The remaining up methods write the current prices and stocks into the labels
 * found during setup.
 */
#include "board/GameQuillacre.h"
#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/actions/JumpAttenuate.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "screens/common/ScreenKit.h"
#include "screens/level/Lettering.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.2f;
constexpr Vec2 kGiveCardDrop{0, -500};
constexpr float kGameEndHiddenY = -300;
constexpr float kHalfCardWidth = 74;
constexpr float kPropMargin = 20;
constexpr float kCaptionLift = 5;
constexpr float kWobblePause = 10;
/// Videos are offered to players who have unlocked more levels than this.
constexpr int kLastLevelWithoutVideo = 4;

// Earlier actions are stopped first, so that a slide out under way can neither move the node nor
// hide it afterwards. The node is made visible before the wait, so `from` should be a place out of
// sight.
void slideIn(Node* node, Vec2 from, Vec2 home, float wait, Sound sound)
{
    node->stopAllActions();
    node->setVisible(true);
    node->setPosition(from);
    node->run(sequence(delay(wait), soundEffect(sound), moveTo(kSlideTime, home)));
}

/// It also calls off a slide in that is still waiting.
void slideOut(Node* node, Vec2 home, Vec2 to, Action* afterwards = nullptr)
{
    node->stopAllActions();
    // A slide in cut short may have left the node anywhere on its way, so the way out starts from
    // the resting point.
    node->setPosition(home);
    node->run(sequence(moveTo(kSlideTime, to), afterwards));
}

// With 4 as the active stage the answer is no for everyone. From 5 on it is yes for free users,
// and for others when the level's data allows it.
bool isVideoOffered()
{
    const UserData* player = UserData::getInstance();
    return player->getActiveStage() > kLastLevelWithoutVideo &&
           (player->getUserType() == UserType::Free || GamePlayData::getInstance()->getIsCanGiveWatchVedio());
}

void prepareGiveCardPanel(Widget* panel, Vec2 home)
{
    panel->setVisible(false);
    panel->setPosition(home);
    findWidget<Text>(panel, "Label_GiveCardPrice")->setOutline(kBlack, 1);
    for (const char* figure : {"AtlasLabel_138", "AtlasLabel_138_0"})
        findWidget(panel, figure)->setScale(view().contentScale());
}

/// Stands the panel on its foot, so that it rocks about that. Returns its left edge.
float preparePropPanel(Widget* panel, Widget* button, Text* count, float rightEdge)
{
    // With a right edge of 1000 and a panel 200 wide, the panel's middle comes to 1000 - 20 - 100
    // = 880 and the returned left edge is 780, which serves as the right edge of the next panel.
    const Size size = panel->size();
    panel->setAnchor({0.5f, 0});
    panel->setPosition(rightEdge - kPropMargin - size.width / 2, (panel->parent()->size().height - size.height) / 2);
    button->setPosition(size.center());
    findWidget(panel, "Image_Di")->setPosition(size.width - 30, 20);
    // The lift is added to the label's present height, so a second call for the same panel would
    // raise it again.
    count->setY(count->y() + kCaptionLift);
    return rightEdge - kPropMargin - size.width;
}

} // namespace

void UIGamePlay::initGameEndButton()
{
    m_pGameEndButton = bindButton(findWidget<Button>(m_pBottomPanel, "Button_GameEnd"), [this] { giveUp(); });
    m_pGameEndButton->setVisible(false);
    // Kept as the resting point that `showGameEndButton` slides to and from.
    m_cGameEndPoint = {m_pGameEndButton->size().width / 2 + 200, m_pBottomPanel->size().height / 2};
    m_pGameEndButton->setPosition(m_cGameEndPoint);
}

void UIGamePlay::initReverseButton()
{
    m_pReverseButton = findWidget(m_pBottomPanel, "Button_Reverse");
    m_pReverseButton->setOnTouch(UITools::playButtonEffect);
    m_pReverseButton->setOnClick([this](Widget* sender) { m_pGame->reverseBtnCallBack(sender); });
    m_pReverseButton->setVisible(false);
    m_pReverseButton->setCascadesOpacity(true);
    // Subtracting the visible origin turns the card's place into a distance from the visible left
    // edge. Half a card further is the card's right side, and the button starts 50 beyond that.
    const float wasteEdge = GameQuillacre::g_cNoUseCardPlacePoint.x - view().visibleOrigin().x + kHalfCardWidth;
    m_pReverseButton->setPosition(wasteEdge + 50 + m_pReverseButton->size().width / 2,
                                  m_pBottomPanel->size().height / 2);

    m_pReversePrice = findWidget<Text>(m_pBottomPanel, "Label_ReversePrice");
    upReverseCoins();
}

void UIGamePlay::initGiveCardPanels()
{
    const auto restingY = [this](const Node* panel) {
        return (m_pBottomPanel->size().height - panel->size().height) / 2;
    };

    m_pGiveCardADSPanel = findWidget(m_pBottomPanel, "Panel_GiveCardADS");
    m_pGiveCardADSPanel->setOnClick([this](Widget* sender) { m_pGame->giveCardWatchADSVedio(sender); });
    // Measured from the give up button, which must already stand at its resting point.
    m_cGiveCardADSPoint = {m_pGameEndButton->boundingBox().right() + 55, restingY(m_pGiveCardADSPanel)};
    prepareGiveCardPanel(m_pGiveCardADSPanel, m_cGiveCardADSPoint);
    auto* caption = findWidget<Text>(m_pGiveCardADSPanel, "Label_GiveCardPrice");
    caption->setFont(GameData::getInstance()->getNumFontName());
    caption->setY(caption->y() + kCaptionLift);

    m_pGiveCardPanel = findWidget(m_pBottomPanel, "Panel_GiveCard");
    m_pGiveCardPanel->setOnClick([this](Widget* sender) { m_pGame->giveCardUseCoin(sender); });
    // Read from the video panel's bounds, so that panel has to be placed before this one.
    m_cGiveCardPoint = {m_pGiveCardADSPanel->boundingBox().center().x + 75, restingY(m_pGiveCardPanel)};
    prepareGiveCardPanel(m_pGiveCardPanel, m_cGiveCardPoint);
    m_pGiveCardPrice = findWidget<Text>(m_pGiveCardPanel, "Label_GiveCardPrice");
    upGiveCardCoins();
}

void UIGamePlay::initPropPanels()
{
    Widget* wild = findWidget(m_pBottomPanel, "Panel_GiveWild");
    m_pWildCount = findWidget<Text>(wild, "Label_WildPrice");
    m_pWildButton = findWidget(wild, "Button_GiveWild");
    m_pWildButton->setOnTouch(UITools::playButtonEffect);
    m_pWildButton->setOnClick([this](Widget* sender) { m_pGame->giveWildCardUseCoin(sender); });
    // The wild panel is placed against the right side of the bottom panel, and its left edge then
    // places the volcanic one beside it.
    const float wildEdge = preparePropPanel(wild, m_pWildButton, m_pWildCount, m_pBottomPanel->size().width);
    // The hop in this animation returns to the position the panel has now, so the panel must be
    // placed first. The different waits, 0.7 here and 1.0 below, keep the two panels from rocking
    // in unison.
    playButtonAnimaiton(wild, 0.7f);
    upWildCardCoins();

    Widget* volcanic = findWidget(m_pBottomPanel, "Panel_GiveVolcanic");
    m_pVolcanicCount = findWidget<Text>(volcanic, "Label_VolcanicPrice");
    m_pVolcanicButton = findWidget(volcanic, "Button_GiveVolcanic");
    m_pVolcanicButton->setOnClick([this](Widget* sender) { m_pGame->giveVolcanicCardUseCoin(sender); });
    preparePropPanel(volcanic, m_pVolcanicButton, m_pVolcanicCount, wildEdge);
    playButtonAnimaiton(volcanic, 1.0f);
    upVolcanicCardCoins();
}

// Rocks the panel for 0.4 seconds, rests for 0.5, hops for 0.2 and then starts itself again with a
// wait of 10. A first wait of 0.7 thus puts the second rocking at 0.7 + 1.1 + 10 = 11.8 seconds.
// The panel runs the actions itself, so stopping its actions ends the cycle.
void UIGamePlay::playButtonAnimaiton(Node* panel, float wait)
{
    panel->run(sequence(delay(wait), rotateTo(0.1f, 10), rotateTo(0.1f, 0), rotateTo(0.1f, -10), rotateTo(0.1f, 0),
                        delay(0.5f), tarv::JumpAttenuateTo::create(0.2f, panel->position(), 50, 2),
                        call([panel] { playButtonAnimaiton(panel, kWobblePause); })));
}

void UIGamePlay::showGiveCardButton(bool show, float wait)
{
    // The exchange stores the new state and yields the old one. A repeated request returns here,
    // even with another wait, and does not restart the slide.
    if (std::exchange(m_bIsGiveCardBtnShow, show) == show)
        return;
    if (show) {
        slideIn(m_pGiveCardPanel, m_cGiveCardPoint + kGiveCardDrop, m_cGiveCardPoint, wait, Sound::BuyCardsButtonIn);
        // Whether a video is offered is decided anew at each showing. It slides in without a sound
        // of its own, as the other panel already plays one.
        if (isVideoOffered())
            slideIn(m_pGiveCardADSPanel, m_cGiveCardADSPoint + kGiveCardDrop, m_cGiveCardADSPoint, wait, Sound::None);
    } else {
        slideOut(m_pGiveCardPanel, m_cGiveCardPoint, m_cGiveCardPoint + kGiveCardDrop, hide());
        // The video panel may not have been offered this time. One that is still waiting to slide
        // in is already visible, so it is caught here too.
        if (m_pGiveCardADSPanel->isVisible())
            slideOut(m_pGiveCardADSPanel, m_cGiveCardADSPoint, m_cGiveCardADSPoint + kGiveCardDrop, hide());
    }
}

void UIGamePlay::showGameEndButton(bool show, float wait)
{
    if (std::exchange(m_bIsGameEndBtnShow, show) == show)
        return;
    // The gauge and the button share one corner.
    if (m_pLibraNode)
        m_pLibraNode->setVisible(!show);
    // The button is not hidden after sliding out; it rests down here, 300 below the panel's
    // origin, until it is shown again.
    const Vec2 below{m_cGameEndPoint.x, kGameEndHiddenY};
    if (show)
        slideIn(m_pGameEndButton, below, m_cGameEndPoint, wait, Sound::GiveUpButtonIn);
    else
        slideOut(m_pGameEndButton, m_cGameEndPoint, below);
}

void UIGamePlay::showReverseButton(bool show)
{
    if (std::exchange(m_bIsRerveeBtnShow, show) == show)
        return;
    // Touch is switched at once, not after the fade, so a button that is fading out no longer
    // takes clicks.
    m_pReverseButton->setTouchEnabled(show);
    // Setup hid the button. From the first call on it stays visible, and opacity alone decides
    // whether it is seen.
    m_pReverseButton->setVisible(true);
    for (Node* node : std::initializer_list<Node*>{m_pReverseButton, m_pReversePrice}) {
        node->setOpacity(show ? 0 : 255);
        node->run(show ? fadeIn(0.2f) : fadeOut(0.2f));
    }
}

void UIGamePlay::showGiveWildButton(bool show)
{
    // Only the button is switched; the panel around it goes on rocking.
    m_pWildButton->setVisible(show);
}

void UIGamePlay::upReverseCoins()
{
    setCountLabel(m_pReversePrice, std::to_string(GamePlayData::getInstance()->getBuyReverseCoins()));
}

void UIGamePlay::upGiveCardCoins()
{
    m_pGiveCardPrice->setText(std::to_string(GamePlayData::getInstance()->getBuyGiveCardCoins()));
}

void UIGamePlay::upWildCardCoins()
{
    showStock(m_pWildCount, UserData::getInstance()->getWildCount());
}

void UIGamePlay::upVolcanicCardCoins()
{
    showStock(m_pVolcanicCount, UserData::getInstance()->getVolcanicCount());
}
