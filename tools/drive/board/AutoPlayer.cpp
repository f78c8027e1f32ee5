#include "drive/board/AutoPlayer.h"

#include "board/GameQuillacre.h"
#include "board/data/CommonData.h"
#include "board/data/GamePlayData.h"
#include "board/play/CardQueries.h"
#include "drive/Driver.h"
#include "drive/board/ChainPlanner.h"
#include "engine/ui/Widget.h"
#include "progress/player/UserData.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

namespace drive {
namespace {

/// Far more than any level takes; it ends a game whose taps do not arrive.
constexpr int kMostMoves = 2000;

const CardQuillacreInfo* findOfType(const GameQuillacre::Cards& cards, CardType type)
{
    const auto found = std::ranges::find(cards, type, typeOf);
    return found == cards.end() ? nullptr : *found;
}

bool hasBomb(const CardQuillacreInfo* card)
{
    return spriteOf(card).getIsHavaComponent(CommonData::m_sComponentNameBomb);
}

bool showsItsFace(const CardQuillacreInfo* card)
{
    return !isFaceUp(card) || !spriteOf(card).getBackIsVisible() || isObstacle(typeOf(card));
}

} // namespace

std::string AutoPlayer::play()
{
    const GameQuillacre& board = m_hand.board();
    for (int moves = 0; moves < kMostMoves; ++moves) {
        m_driver.waitFor([&] { return board.getIsGameOver() || canSeeBoard(); }, "the cards to lie still");
        if (board.getIsGameOver())
            return board.getCardInfos().empty() ? "won" : "lost";
        if (m_driver.front() != &board || !makeMove())
            break;
    }
    return "stuck";
}

bool AutoPlayer::canSeeBoard() const
{
    const GameQuillacre& board = m_hand.board();
    // While the board ignores touches, a tutorial is about to show its button.
    if (!board.isTouchEnabled())
        return board.getIsAtRest();
    const auto isSettled = [](const auto& entry) { return !isMoving(entry.second) && showsItsFace(entry.second); };
    return board.getIsInit() && board.getIsCanPlay() && std::ranges::all_of(board.getCardInfos(), isSettled) &&
           (board.getPoolCards().empty() || !isMoving(board.getPoolCards().back()));
}

bool AutoPlayer::makeMove()
{
    if (pressSpotlitButton())
        return true;
    if (const Card* card = chooseCard())
        m_hand.tapCard(idOf(card));
    else if (!m_hand.board().getPoolCards().empty())
        m_hand.tapStock();
    else
        return getMoreCards();
    return true;
}

bool AutoPlayer::pressSpotlitButton()
{
    const engine::Widget* button = m_hand.board().getSpotlitButton();
    if (button && m_onSpotlight)
        m_onSpotlight(*button);
    if (button)
        m_driver.press(*button);
    return button != nullptr;
}

const AutoPlayer::Card* AutoPlayer::chooseCard() const
{
    Cards tappable = m_hand.board().getExposedCards();
    std::erase_if(tappable, [this](const Card* card) { return !m_hand.findGrip(*card); });

    const Card* match = ChainPlanner(m_hand.board()).chooseFrom(tappable);
    // A pair leaves the waste as it is and may uncover more, but it takes a turn that a bomb may not have.
    const Card* groundhog = findOfType(tappable, CardType::Groundhog);
    const bool isUrgent = match && std::ranges::any_of(tappable, hasBomb);
    if (groundhog && findOfType(tappable, CardType::Hammer) && !isUrgent)
        return groundhog;
    return match ? match : chooseRemoveCard(tappable);
}

/// One that would take nothing is kept, as long as drawing can lead anywhere.
const AutoPlayer::Card* AutoPlayer::chooseRemoveCard(const Cards& tappable) const
{
    const bool isLastResort =
        m_hand.board().getPoolCards().empty() || std::ranges::none_of(tappable, isPlayingCard, typeOf);
    for (const Card* card : tappable) {
        const auto isTaken = [card](const Card* other) {
            return spriteOf(card).checkCradIsNear(other->getCardSprite());
        };
        if (typeOf(card) == CardType::Remove && (isLastResort || std::ranges::any_of(tappable, isTaken)))
            return card;
    }
    return nullptr;
}

bool AutoPlayer::getMoreCards()
{
    // The panel that sells cards, and the tutorial that gives some away, come in when the last move has played out.
    const engine::Widget& panel = *m_hand.board().getGamePlay()->getGiveCardPanel();
    m_driver.waitFor([&] { return m_hand.board().getIsAtRest() && panel.actionCount() == 0; }, "the board to rest");
    if (pressSpotlitButton())
        return true;
    const bool canBuy = m_buysCards && panel.isShown() &&
                        UserData::getInstance()->getCurrentCoin() >= GamePlayData::getInstance()->getBuyGiveCardCoins();
    if (canBuy)
        m_driver.press(panel);
    return canBuy;
}

} // namespace drive
