/*
 * Pays out what single cards carry: gems for tortoises, and a random coin reward from a dollar
 * card. The outcome is fixed and recorded first; the gem's flight, the banknote and the coin
 * shower only show it. A tortoise keeps its number of missing gems as its first value, which gem
 * delivery looks for and which must reach zero before the tortoise leaves. The dollar payout is
 * several independent actions that line up through delays counted from the same `wait`.
 */
#include "board/GameQuillacre.h"
#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/math/MathTools.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TextInfo.h"
#include "framework/helpers/UITools.h"
#include "framework/tools/Tools.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;
using tarv::Tools;

namespace {

constexpr int kFlyingDepth = GameQuillacre::g_nNoUseCardZOrder + 1;
constexpr float kGemFlightTime = 0.4f;
constexpr float kTortoiseLeaveTime = 0.7f;

constexpr float kDollarPayoutTime = 2;
constexpr int kBanknoteDepth = 6000;
constexpr float kBanknoteGlobalDepth = 1000;
constexpr TextInfo kBanknoteStyle{.textColor = {59, 71, 85}};

int missingGems(const CardQuillacreInfo* tortoise)
{
    return firstValueOf(tortoise).m_nNumber;
}

void flyGem(CardSprite& card, Vec2 shell, float wait)
{
    // The gem is a child of the card's parent, not of the card, so it flies straight while the
    // card moves, turns or fades.
    Sprite* gem = addSprite(*card.parent(), "gem_x.png", {}, kFlyingDepth);
    gem->setVisible(false);
    // Worked out when the wait is over, since the card may have moved by then. The card's sprite
    // must still exist at that time.
    const auto leaveCard = [gem, &card] {
        gem->setPosition(Tools::getRelativePosition({120, 120}, &card, gem->parent()));
    };
    gem->run(sequence(delay(wait), call(leaveCard), show(), moveTo(kGemFlightTime, shell), removeSelf()));
}

void popAway(CardSprite& tortoise, float wait)
{
    tortoise.addAction(sequence(delay(wait), scaleTo(0.1f, 1.2f), together(scaleTo(0.1f, 1), fadeOut(0.1f)), hide()));
}

/// Whole hundreds, from a fifth of the entry cost to five times as much, for each bet.
int drawDollarReward()
{
    const auto& level = *GamePlayData::getInstance();
    const double factor = tarv::MathTools::randFloatNum(0.2f, 5);
    // With an entry cost of 1000, a multiple of 2 and a factor of 1.37, this gives 685 per bet,
    // cut to 600, and 1200 in all. The floor of 100 keeps the cut from ending at zero.
    const auto perBet = static_cast<int>(std::max(100.0, factor * level.getStartNeedCoin() / level.getBaseMultiple()));
    const int hundreds = perBet - perBet % 100;
    return static_cast<int>(static_cast<float>(hundreds) * level.getBaseMultiple());
}

void zoomAndFold(CardSprite& card, float wait)
{
    const Vec2 middle = screen().center();
    // Serves as both control points, halfway across and 200 above the higher end, so the card arcs
    // over instead of going straight.
    const Vec2 crest((middle.x + card.getDestPoint().x) / 2, std::max(middle.y, card.getDestPoint().y) + 200);
    // The card starts to fold at wait + 0.7 s, just when unfoldBanknote opens the note at the same
    // spot, so one seems to turn into the other.
    card.run(sequence(delay(wait + 0.2f), setDepth(kFlyingDepth), soundEffect(Sound::DollarCardPayout),
                      together(bezierTo(0.3f, crest, crest, middle), scaleTo(0.3f, 2.5f), rotateTo(0.2f, 0)),
                      delay(0.2f), together(skewTo(0.3f, {90, 0}), scaleTo(0.3f, 0), rotateTo(0.3f, -180)), hide()));
}

/// Writes a line on the banknote, and returns the action that stamps it into view.
Action* addBanknoteLine(Node& banknote, const std::string& text, float fontSize, float y)
{
    // The line starts transparent and five times too large, so it stays unseen until the returned
    // action runs.
    auto* line = make<Text>(text, GameData::getInstance()->getNumFontName(), fontSize);
    UITools::setTextInfo(line, kBanknoteStyle);
    line->setPosition(banknote.size().width / 2, y);
    line->setGlobalZ(kBanknoteGlobalDepth + 1);
    line->setOpacity(0);
    line->setScale(5);
    banknote.addChild(line);
    return targeted(line, together(fadeIn(0.2f), scaleTo(0.2f, 1)));
}

void unfoldBanknote(Node& layer, int coins, float wait, Action* gone)
{
    Sprite* banknote = addSprite(layer, "Reward_card.png", screen().center(), kBanknoteDepth);
    // The note is lifted by its global depth, and each line of text needs one more to be drawn
    // over it.
    banknote->setGlobalZ(kBanknoteGlobalDepth);
    banknote->setSkew({90, 0});
    banknote->setScale(0);
    Action* stampTitle = addBanknoteLine(*banknote, "You Win", 80, 270);
    Action* stampAmount = addBanknoteLine(*banknote, "$" + std::to_string(coins), 120, 165);
    // `gone` runs 2.55 s after `wait`: 0.7 s of delay, 0.5 to unfold, 0.1 to pause, 0.35 for the
    // stamps, and three steps of 0.3.
    banknote->run(sequence(delay(wait + 0.7f), together(skewTo(0.2f, {}), scaleTo(0.5f, 1.2f)), delay(0.1f),
                           together(stampTitle, sequence(delay(0.15f), stampAmount)), delay(0.3f), scaleTo(0.3f, 0),
                           delay(0.3f), gone, removeSelf()));
}

void showerCoinsOn(Node& board, const Node* counter, float wait)
{
    const Rect from(screen().center() - Vec2(100, 100), {200, 200});
    const Rect to(Tools::getRelativePosition(counter, &board) - Vec2(100, 0), {200, 0});
    UITools::playGiveAnimation(&board, UITools::AddType::Coins, from, to, 50, wait);
}

} // namespace

/// The card's gem goes to the first tortoise that still lacks one; with none it is simply spent.
void GameQuillacre::playGemAnimation(Card* card, float wait, bool isRecorded)
{
    // A card without a gem ends here, so callers need not check for one first.
    if (!useDecoration(card, CommonData::m_sComponentNameGemStone, wait, isRecorded))
        return;
    const auto waiting = std::ranges::find_if(m_setTortoiseCards, [this](const Card* tortoise) {
        return getIsOnBoard(tortoise) && missingGems(tortoise) > 0;
    });
    if (waiting == m_setTortoiseCards.end())
        return;

    if (isRecorded)
        record(RecordType::GemGiven, *waiting);
    CardSprite& tortoise = spriteOf(*waiting);
    // The tortoise takes the gem now but shows it only when the flight ends. The point returned is
    // in the tortoise's own coordinates, hence the conversion below.
    const Vec2 onShell = tortoise.handle(0, wait + kGemFlightTime);
    flyGem(spriteOf(card), Tools::getRelativePosition(onShell, &tortoise, m_pCardLayer), wait);
}

// Returns 0 and changes nothing while gems are missing; otherwise the time the tortoise needs to
// leave.
float GameQuillacre::playTortoiseAnimation(Card* tortoise, float wait)
{
    if (missingGems(tortoise) > 0)
        return 0;
    record(RecordType::Removed, tortoise);
    moveToRemoved(tortoise);
    popAway(spriteOf(tortoise), wait);
    return kTortoiseLeaveTime;
}

float GameQuillacre::playRewardCoinAnimation(Card* card, float wait)
{
    const int coins = drawDollarReward();
    // The amount is random, so it is written into the record; it could not be worked out again
    // later.
    record(RecordType::RewardCoins, nullptr, CardInfoSrc::Waste, std::to_string(coins));
    GamePlayData::getInstance()->addRewardCardCoinCount(coins);
    record(RecordType::Removed, card);
    moveToRemoved(card);

    zoomAndFold(spriteOf(card), wait);
    unfoldBanknote(*m_pCardLayer, coins, wait,
                   sequence(call([this] { m_pGamePlay->upTempCoinsPlayAnimation(); }), holdInput()));
    // At 1.7 s both lines of the note are stamped and it has not yet begun to shrink, so the coins
    // seem to pour out of it.
    showerCoinsOn(*this, m_pGamePlay->getTempCoinLabel(), wait + 1.7f);
    return kDollarPayoutTime;
}
