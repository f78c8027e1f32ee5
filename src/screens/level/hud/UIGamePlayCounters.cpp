/*
 * Keeps the coin, temporary coin, score and step figures at the top of the level screen in line
 * with the player's and the level's data. A setter hands the new amount to its rolling counter.
 * With `roll` false it also writes the label at once; otherwise the matching up method, called
 * with the elapsed time, advances the counter and writes what it shows until the rolling ends.
 * `initCounters` has to run first, as it finds the widgets the others write to. The coins that fly
 * to the coin picture are for show and change no amount.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/LoadingBar.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/common/ScreenKit.h"
#include "screens/level/LevelExits.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using tarv::MathTools;
using tarv::StringTools;

namespace {

constexpr TextInfo kCoinStyle{.hasOutline = true, .outlineColor = {255, 0, 0}, .outlineSize = 5};
constexpr int kPulseTag = 100;
constexpr float kTempCoinHiddenY = 440;
// Characters of the star labels' atlas font. Changing a label's text swaps its picture: "0" for a
// star earned, "1" for one still open.
constexpr const char* kEarnedStar = "0";
constexpr const char* kOpenStar = "1";
constexpr int kFlyingCoinDepth = GameQuillacre::g_nNoUseCardZOrder + 1000;
constexpr float kOverTheHud = 100;

// A pulse that is still running is found by its tag and left to finish. Without the check, a
// rolling counter would start another scaling at each step, and they would pile up on the label.
void pulse(Node* label)
{
    if (!label->actionByTag(kPulseTag))
        label->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)), kPulseTag);
}

/// An amount of more characters than its room starts from another font size, and loses some for each character.
struct AmountFont
{
    int room;
    int usualSize;
    int shrinkingFrom;
};

constexpr AmountFont kCoinFont{.room = 5, .usualSize = 68, .shrinkingFrom = 83};
constexpr AmountFont kTempCoinFont{.room = 10, .usualSize = 40, .shrinkingFrom = 55};
constexpr int kShrinkPerCharacter = 3;

// The font size follows the length of the formatted text, so whatever the formatting adds counts
// too. In the coin label 5 characters keep size 68, 6 give 83 - 3 * 6 = 65, and 7 give 62.
void showAmount(Text* label, long long amount, const AmountFont& font)
{
    const std::string text = StringTools::toThousandPlaceString(amount);
    const int length = static_cast<int>(text.size());
    const int size = length > font.room ? font.shrinkingFrom - kShrinkPerCharacter * length : font.usualSize;
    label->setFontSize(static_cast<float>(size));
    label->setText(text);
}

// The two control points lie at a third and two thirds of the way, each lowered by its own random
// 300 to 450, so coins with the same ends take different paths. From (0, 0) to (900, 600) with
// both dips at 300 they are (300, -100) and (600, 100).
Action* swoop(float duration, Vec2 from, Vec2 to)
{
    const Vec2 third = (to - from) / 3;
    const Vec2 firstDip{0, MathTools::randFloatNum(300, 450)};
    const Vec2 secondDip{0, MathTools::randFloatNum(300, 450)};
    return easeSineIn(bezierTo(duration, from + third - firstDip, from + third * 2 - secondDip, to));
}

} // namespace

void UIGamePlay::initCounters()
{
    m_pCoinImage = findWidget(m_pTopPanel, "Image_Coin");
    m_pCoinLabel = findWidget<Text>(m_pTopPanel, "Label_Coin");
    UITools::setTextInfo(m_pCoinLabel, kCoinStyle);
    // Without rolling this writes the label straight away, so the label must already be found and
    // styled.
    setCoins(UserData::getInstance()->getCurrentCoin(), false);

    m_pTempCoinLabel = findWidget<Text>(m_pTopPanel, "Label_TempCoin");
    m_pTempCardImage = findWidget(m_pTopPanel, "Image_TempCard");
    m_pTempCoinImage = findWidget(m_pTopPanel, "Image_TempCoin");
    m_pTempCoinImage->setY(kTempCoinHiddenY);
    m_pTempCoinImage->setVisible(false);
    findWidget(m_pTopPanel, "Label_TempCoinMutil")->setVisible(false);
    // This also centres the row, so the label and both pictures must have been found before it.
    setTempCoins(0, false);

    m_pStarBar = findWidget<LoadingBar>(m_pTopPanel, "ProgressBar_Star");
    m_pStarBar->setPercent(0);
    for (int i = 0; i < std::ssize(m_arrayStars); ++i) {
        m_arrayStars[i] = findWidget<AtlasText>(m_pTopPanel, StringTools::format("AtlasLabel_Star%d", i + 1));
        m_arrayStars[i]->setScale(view().contentScale());
    }

    m_pScoreLabel = findWidget<Text>(m_pTopPanel, "Label_Score");
    m_pScoreLabel->setText("Score:0");
    m_pStepLabel = findWidget<Text>(m_pTopPanel, "Label_Step");
    m_pStepLabel->setText("Step:0");
    // The two labels are kept up to date in an ordinary level too, but they are seen in a level
    // test alone.
    for (Text* label : {m_pScoreLabel, m_pStepLabel})
        label->setVisible(isLevelTest());
}

void UIGamePlay::setCoins(long long coins, bool roll)
{
    m_cCoins.set(coins, roll);
    if (!roll)
        setCoinUI(coins);
}

void UIGamePlay::setTempCoins(int coins, bool roll)
{
    m_cTempCoins.set(coins, roll);
    if (!roll)
        setTempCoinUI(coins);
}

void UIGamePlay::setScore(int score, bool roll)
{
    m_cScore.set(score, roll);
    // The score is passed as its own predecessor: between equal scores no star is newly reached,
    // so the star sound stays silent.
    if (!roll)
        setScoreUI(score, score);
}

void UIGamePlay::upCoinsPlayAnimation()
{
    setCoins(UserData::getInstance()->getCurrentCoin(), true);
}

void UIGamePlay::upTempCoinsPlayAnimation()
{
    setTempCoins(GamePlayData::getInstance()->getRewardCardCoinCount(), true);
}

void UIGamePlay::upScorePlayAnimation()
{
    setScore(GamePlayData::getInstance()->getCurrentScore(), true);
}

void UIGamePlay::upUserCoin()
{
    upCoinsPlayAnimation();
    upWildCardCoins();
    upVolcanicCardCoins();
}

// Writes to the same label as `upTempCoinsPlayAnimation` but from another source, so whichever is
// called later decides the amount the label rolls to.
void UIGamePlay::upTempUserCoin()
{
    setTempCoins(GamePlayData::getInstance()->getClumCoinInLevel(), true);
    upWildCardCoins();
    upVolcanicCardCoins();
}

void UIGamePlay::addStepUI(int steps)
{
    GamePlayData* level = GamePlayData::getInstance();
    level->addCurrentStepCount(steps);
    m_pStepLabel->setText(StringTools::format("Step:%d", level->getCurrentStepCount()));
}

void UIGamePlay::upCoin(float elapsed)
{
    if (!m_cCoins.isRolling())
        return;
    pulse(m_pCoinLabel);
    m_cCoins.advance(elapsed);
    setCoinUI(m_cCoins.shown());
}

void UIGamePlay::upTempCoin(float elapsed)
{
    if (!m_cTempCoins.isRolling())
        return;
    pulse(m_pTempCoinLabel);
    m_cTempCoins.advance(elapsed);
    setTempCoinUI(m_cTempCoins.shown());
}

void UIGamePlay::upScore(float elapsed)
{
    if (!m_cScore.isRolling())
        return;
    // Has to be read before the counter advances, or `setScoreUI` would compare the new score with
    // itself and never play the star sound.
    const auto previous = static_cast<int>(m_cScore.shown());
    m_cScore.advance(elapsed);
    setScoreUI(static_cast<int>(m_cScore.shown()), previous);
}

// A negative amount is ignored, and the label keeps its last text.
void UIGamePlay::setCoinUI(long long coins)
{
    if (coins >= 0)
        showAmount(m_pCoinLabel, coins, kCoinFont);
}

void UIGamePlay::setTempCoinUI(long long coins)
{
    if (coins < 0)
        return;
    showAmount(m_pTempCoinLabel, coins, kTempCoinFont);
    // The text's width changes with its digits and font size, so the row is centred again after
    // each change.
    centerInRow(m_pTempCoinImage, {{m_pTempCardImage}, {m_pTempCoinLabel, 10}});
}

void UIGamePlay::setScoreUI(int score, int previous)
{
    if (score < 0)
        return;
    m_pScoreLabel->setText(StringTools::format("%s:%d", localized("score").c_str(), score));
    m_pStarBar->setPercent(m_cStarScores.percentFor(score));

    const int stars = m_cStarScores.starsFor(score);
    // The level's star count follows the score on display. While the score rolls, the count is
    // that of the shown figure, not of the final one.
    GamePlayData::getInstance()->setCurrentStarCount(stars);
    for (int i = 0; i < std::ssize(m_arrayStars); ++i)
        m_arrayStars[i]->setText(i < stars ? kEarnedStar : kOpenStar);
    // If a star is due at 1000 points, a step from 990 to 1010 plays the sound and the next step
    // does not. A step that passes two stars at once plays it once.
    if (stars > m_cStarScores.starsFor(previous))
        playEffect(Sound::StarReached);
}

// Returns the shortest flight time among the coins, or 0 when `count` is 0. `wait` is not
// included, so a caller who wants the moment of the first arrival has to add it.
float UIGamePlay::playGiveCoinAnimation(Vec2 from, int count, float wait)
{
    const Vec2 counter = tarv::Tools::getRelativePosition(m_pCoinImage, this);
    float firstArrival = 0;
    for (int i = 0; i < count; ++i) {
        Sprite* coin = addSeedling(*m_pGame->getCardLayer(), "play_gold_01.png", from, kFlyingCoinDepth);
        coin->setGlobalZ(kOverTheHud);
        // Between 0.7 and 1.5 seconds, so the flight outlasts the half second of fading and
        // growing, and the coin is removed on arrival.
        const float duration = MathTools::randFloatNum(0.2f, 1.0f) + 0.5f;
        coin->run(sequence(delay(wait),
                           together(show(), fadeIn(0.5f), scaleTo(0.5f, 0.7f), swoop(duration, from, counter)),
                           removeSelf()));
        // The first coin sets the value outright, because the initial 0 would win every
        // comparison.
        firstArrival = i == 0 ? duration : std::min(firstArrival, duration);
    }
    return firstArrival;
}
