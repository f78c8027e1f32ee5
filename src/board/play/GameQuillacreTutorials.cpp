/*
 * Runs the first-time hints: arrows over playable cards and the stock, and a darkened screen with
 * a single button left lit. Flags on the board say which hint is active now, while UserData says
 * which are still owed. The spotlight hints share one clip node, one arrow and one lock on input,
 * so they must not overlap, and each has a remove method that goes through removeClipNode to give
 * input back. Arrows and the clip node are made on first need, then hidden and reused.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "framework/screen/UIManager.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;

namespace {

/// From a card's centre to the tip of the arrow over it.
constexpr Vec2 kOverCard{0, 115};

void pointAt(Node& arrow, Vec2 point)
{
    // Without this, an arrow that is reused would go on with its old bobbing beside the new one.
    arrow.stopAllActions();
    arrow.setPosition(point);
    arrow.setVisible(true);
    arrow.run(bobForever(40));
}

void hideArrow(Node* arrow)
{
    if (arrow)
        arrow->setVisible(false);
}

void wiggle(CardSprite& card)
{
    // The swing is built around the resting angle, not the present one, so a wiggle that starts
    // during another still ends straight.
    const float angle = card.getDestAngle();
    card.setRotation(angle);
    card.addAction(sequence(rotateTo(0.1f, angle - 10), rotateTo(0.2f, angle + 10), rotateTo(0.1f, angle)));
}

Vec2 topOf(const Node* button)
{
    return {0, button->size().height / 2};
}

} // namespace

void GameQuillacre::chooseTutorials()
{
    const auto& player = *UserData::getInstance();
    const int stage = GamePlayData::getInstance()->getCurrentStage();
    // This hint does not ask UserData, so it comes again whenever the first stage is replayed. At
    // stage 2 only the stock hint can be due; from stage 3 on, the prop hint can be too.
    m_bIsFirstPlayGame = stage <= 1;
    m_bIsFirstUseProps = stage > 2 && player.getIsFirstUseProps();
    m_bIsFirstClickNewPorker = stage > 0 && player.getIsFirstPromptNewPorker();
    if (m_bIsFirstPlayGame || m_bIsFirstUseProps || m_bIsFirstClickNewPorker)
        m_pGamePlay->setTouchEnabled(false);
}

// Returns true if a playable card was left. The first time, the undo button also gets the
// spotlight, unless the give card hint is active, as both would use the same clip node.
bool GameQuillacre::prompt()
{
    Cards missed = getMatchingCards();
    std::erase_if(missed, [](const Card* card) { return !checkCardCanToClick(card); });
    if (missed.empty())
        return false;

    for (const Card* card : missed)
        wiggle(spriteOf(card));
    playEffect(Sound::MissedMove);
    if (!m_bIsFirstGiveCard && UserData::getInstance()->getIsFirstPromp())
        playFirstPromp();
    return true;
}

void GameQuillacre::upTutorialArrows()
{
    if (m_bIsFirstPlayGame)
        playFirstPlayGame();
    if (m_bIsFirstClickNewPorker)
        playFirstPlayClickNewPorker();
}

void GameQuillacre::playFirstPlayGame()
{
    UserData::getInstance()->setIsFirstGoToGame(false);
    const Cards targets = getMatchingCards();
    // Arrows are only ever added here: after three targets and then one, two arrows are left over
    // and get hidden below.
    while (m_vecArrowSprites.size() < targets.size())
        m_vecArrowSprites.push_back(addArrow());

    auto target = targets.begin();
    for (Sprite* arrow : m_vecArrowSprites) {
        // The arrow goes to where the card will rest, as it may still be flying.
        if (target == targets.end())
            hideArrow(arrow);
        else
            pointAt(*arrow, spriteOf(*target++).getDestPoint() + kOverCard);
    }
}

void GameQuillacre::playFirstPlayClickNewPorker()
{
    // The hint is for when only the stock can help. With no stock, or with a match on the board,
    // the arrow hides and UserData is left as it was.
    if (m_deqPoolCards.empty() || !getMatchingCards().empty()) {
        hideArrow(m_pPoolArrow);
        return;
    }
    UserData::getInstance()->setIsFirstPromptNewPorker(false);
    if (!m_pPoolArrow)
        m_pPoolArrow = addArrow();
    pointAt(*m_pPoolArrow, spriteOf(m_deqPoolCards.back()).getDestPoint() + kOverCard);
}

void GameQuillacre::removeAllArrowSprites()
{
    for (Sprite* arrow : m_vecArrowSprites)
        hideArrow(arrow);
    hideArrow(m_pGuideArrow);
    hideArrow(m_pPoolArrow);
}

Sprite* GameQuillacre::addArrow()
{
    Sprite* arrow = addSprite(*this, "arrow.png", {}, kArrowDepth);
    // The anchor is the arrow's tip, so setPosition places the tip and the rotation turns about
    // it.
    arrow->setAnchor({1, 0.5f});
    arrow->setScale(0.5f);
    arrow->setRotation(90);
    return arrow;
}

void GameQuillacre::createClipNode()
{
    // Inverted clipping draws the shade everywhere except where the stencil has pixels above the
    // alpha threshold, so the hole takes the shape of the button's copy.
    if (!m_pClipNode) {
        m_pClipNode = make<ClippingNode>(make<Node>());
        m_pClipNode->setInverted(true);
        m_pClipNode->setAlphaThreshold(0.1f);
        m_pClipNode->addChild(make<ColorLayer>(tarv::UIManager::kShade), 1);
        addChild(m_pClipNode, kSpotlightDepth);
        m_pGuideArrow = addArrow();
    }
    m_pClipNode->setVisible(true);
    // The previous button's copy must go, or its hole would stay open too.
    m_pClipNode->stencil()->removeAllChildren();
}

void GameQuillacre::removeClipNode()
{
    // A hint can end before its spotlight came, when the clip node may not exist yet.
    if (m_pClipNode)
        m_pClipNode->setVisible(false);
    hideArrow(m_pGuideArrow);
    m_pSpotlitButton = nullptr;
    m_pGamePlay->setCanTouch(true, nullptr);
    setTouchEnabled(true);
}

/// Darkens and disables all but the button. Returns the copy of it that cuts the hole.
Widget* GameQuillacre::spotlight(Widget* button, Vec2 arrowOffset)
{
    m_pSpotlitButton = button;
    setTouchEnabled(false);
    // The board is closed as a whole, the HUD except for this button.
    m_pGamePlay->setCanTouch(false, button);
    createClipNode();

    Widget* hole = button->clone();
    hole->setVisible(true);
    tarv::Tools::setOpacity(hole, 255); // The undo button may not have faded in yet.
    // The stencil works in the board's coordinates, while the button has a parent of its own.
    hole->setPosition(tarv::Tools::getRelativePosition(button, this));
    m_pClipNode->stencil()->addChild(hole);
    pointAt(*m_pGuideArrow, hole->position() + arrowOffset);
    return hole;
}

void GameQuillacre::playFirstPromp()
{
    m_bIsFirstPromp = true;
    UserData::getInstance()->setIsFirstPromp(false);
    spotlight(m_pGamePlay->getReverseButton(), topOf(m_pGamePlay->getReverseButton()));
}

void GameQuillacre::removeFirstPromp()
{
    m_bIsFirstPromp = false;
    removeClipNode();
}

/// Input stops at once, and the spotlight waits for the panel to slide in.
void GameQuillacre::offerFirstUseGiveCard()
{
    const bool isAnyTutorialDue = m_bIsFirstPromp || m_bIsFirstGiveCard || m_bIsFirstUseProps;
    if (isAnyTutorialDue || m_bIsGameOver || !UserData::getInstance()->getIsFirstGiveCard())
        return;
    // Set now and not when the spotlight comes, so that no other hint starts in the half second
    // between.
    m_bIsFirstGiveCard = true;
    m_pGamePlay->setCanTouch(false, nullptr);
    setTouchEnabled(false);
    runLater(0.5f, [this] { playFirstUseGiveCard(); });
}

void GameQuillacre::playFirstUseGiveCard()
{
    // A press that had already begun, or a video's cards, may have sent the panel away meanwhile.
    if (m_bIsGameOver || !m_deqPoolCards.empty()) {
        // The hint is dropped without being marked as given, so it can be offered again, and the
        // input that offerFirstUseGiveCard closed is opened.
        m_bIsFirstGiveCard = false;
        removeClipNode();
        return;
    }
    UserData::getInstance()->setIsFirstGiveCard(false);
    Widget* hole = spotlight(m_pGamePlay->getGiveCardPanel(), {150, 200});
    // These parts leave the copy, not the panel itself, so they add nothing to the hole.
    for (const char* priceTag : {"Image_175", "Label_GiveCardPrice"})
        if (Node* part = hole->find(priceTag))
            part->removeFromParent();
}

void GameQuillacre::removeFirstUseGiveCard()
{
    m_bIsFirstGiveCard = false;
    // The free cards may have been taken before the spotlight came.
    UserData::getInstance()->setIsFirstGiveCard(false);
    removeClipNode();
}

void GameQuillacre::playFirstUsePropt()
{
    UserData::getInstance()->setIsFirstUseProps(false);
    // Enlarging the returned copy widens the hole around the button; the button keeps its size.
    spotlight(m_pGamePlay->getVolcanicButton(), topOf(m_pGamePlay->getVolcanicButton()))->setScale(1.2f);
}

void GameQuillacre::removeFirstUsePropt()
{
    m_bIsFirstUseProps = false;
    removeClipNode();
}
