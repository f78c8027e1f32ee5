/*
 * Plays the game as a person would, once as a new player climbing the map and once as a player at
 * the end of both maps. Journey runs a loop that looks at the screen in front and gives the answer
 * that suits it, noting the player's flags before each screen opens so that it can tell which
 * tutorials and unlocks were due. At the end of a run it writes a Keepsake, which the next run
 * compares with the player it finds after loading. LastLevels starts from a prepared player
 * instead and checks that winning the final level and stage leaves both maps usable. Endless waits
 * and loops are cut off by limits that throw a drive::Failure.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/play/CardQueries.h"
#include "drive/board/AutoPlayer.h"
#include "drive/board/BoardHand.h"
#include "engine/scene/View.h"
#include "engine/ui/Widget.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "screens/map/UISelectLevel.h"
#include "screens/map/balance/LibraStrip.h"
#include "screens/map/balance/UILevelLibra.h"
#include "support/GameTest.h"

#include <json/value.h>

#include <array>
#include <fstream>
#include <set>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// Time for a screen to open whatever it opens by itself.
constexpr float kGlance = 1.5f;
/// Far more screens than the way takes; it ends a journey that goes round in circles.
constexpr int kMostScreens = 2000;
constexpr int kLastLevel = CommonData::m_nMaxLevels.back();
// The props tutorial must stay away on levels 1 and 2 and appear from level 3 on, if it is still
// due.
constexpr int kLastLevelWithoutProps = 2;
// Below this level the ready dialog must open without its tutorial, even while the player's flag
// is still set.
constexpr int kFirstBoosterTutorialLevel = 5;
constexpr int kDailyBonusLevel = 15;
constexpr int kMostLotteryTaps = 100;
constexpr int kMostFirstMoves = 50;

// A button of the map and the level from which it must be visible.
struct Feature
{
    const char* button;
    int level;
    /// The dialog that the button opens; none for the harvest, whose button starts a tutorial instead.
    const char* dialog;
};

// Keep the entries sorted by level, since nextFeatureAfter searches them by bisection. Apart from
// the harvest, an entry that the journey reaches needs a dialog, because tryOut waits for it by
// name; the balance map has none and opens beyond the journey's end.
constexpr std::array<Feature, 6> kFeatures = {{
    {"Button_Reward", CommonData::m_nUnlockHarvestLevel, nullptr},
    {"Button_Task", CommonData::m_nUnlockTaskLevel, "UITask"},
    {"Button_Free", CommonData::m_nUnlockFreeLevel, "UIFree"},
    {"Button_Pets", CommonData::m_nUnlockPetsLevel, "UIPets"},
    {"Button_Slot", CommonData::m_nUnlockSlotLevel, "UISlotMachine"},
    {"Button_Libra", CommonData::m_nUnlockLibraLevel, nullptr},
}};

// Matches the exact level and returns null when nothing opens there. The pointer leads into
// kFeatures and so stays valid for the whole program.
const Feature* featureOpeningAt(int stage)
{
    const auto* found = std::ranges::find(kFeatures, stage, &Feature::level);
    return found == kFeatures.end() ? nullptr : found;
}

// Looks strictly above `stage`: at a feature's own level it gives the one after it, and past the
// last feature the largest int, which no stage reaches.
int nextFeatureAfter(int stage)
{
    const auto* found = std::ranges::upper_bound(kFeatures, stage, {}, &Feature::level);
    return found == kFeatures.end() ? std::numeric_limits<int>::max() : found->level;
}

/// The player's flags of the tutorials still to be shown, in this order.
enum Tutorial : std::size_t
{
    FirstGame,
    Hint,
    GiveCard,
    Props,
    Booster,
    Stock,
    Bet,
    // Has to stay last, as it gives the size of tutorialsDue.
    TutorialCount,
};

/// What a restart must find as it was left.
struct Keepsake
{
    int stage = 0;
    long long coins = 0;
    long long diamonds = 0;
    int lotteryLevel = 0;
    // The level of the next unlock to be celebrated; those below it have been shown.
    int openedUpTo = 0;
    int stars = 0;
    std::array<bool, TutorialCount> tutorialsDue{};

    // The values are matched to the fields by position, and the flags to the order of Tutorial, so
    // a new field has to be added at the same place in both. The stars are those of the level
    // before the active one: at stage 14 they belong to level 13.
    static Keepsake take()
    {
        const UserData& player = *UserData::getInstance();
        return {player.getActiveStage(),
                player.getCurrentCoin(),
                player.getCurrentDiamond(),
                player.getLotteryLevel(),
                player.getShowOpenButtonLevel(),
                player.getHeightStarCount(player.getActiveStage() - 1),
                {player.getIsFirstGotoGame(), player.getIsFirstPromp(), player.getIsFirstGiveCard(),
                 player.getIsFirstUseProps(), player.getIsFirstInsterCard(), player.getIsFirstPromptNewPorker(),
                 player.getIsPlayMultipeButtonAnimation()}};
    }

    void write(const std::string& file) const
    {
        // Opening the file empties it, so it holds the latest run's values alone.
        std::ofstream out(file);
        out << stage << ' ' << coins << ' ' << diamonds << ' ' << lotteryLevel << ' ' << openedUpTo << ' ' << stars;
        for (const bool due : tutorialsDue)
            out << ' ' << due;
    }

    // Reads in the order in which write puts the values out: six numbers, then the flags as 0 or
    // 1. If the file could not be opened, the fields would keep their defaults.
    static Keepsake read(const std::string& file)
    {
        Keepsake kept;
        std::ifstream in(file);
        in >> kept.stage >> kept.coins >> kept.diamonds >> kept.lotteryLevel >> kept.openedUpTo >> kept.stars;
        for (bool& due : kept.tutorialsDue)
            in >> due;
        return kept;
    }

    bool operator==(const Keepsake&) const = default;
};

// GoogleTest prints a failed comparison with this. The tutorial flags are compared but not
// printed, so two keepsakes that look alike in the message differ in a flag.
std::ostream& operator<<(std::ostream& out, const Keepsake& kept)
{
    out << "stage " << kept.stage << ", " << kept.coins << " coins, " << kept.diamonds << " diamonds, gift at "
        << kept.lotteryLevel << ", unlocks shown below " << kept.openedUpTo << ", " << kept.stars << " stars";
    return out;
}

/// A new player's way up the map by touches alone. They follow every tutorial, try a lost level again, buy
/// nothing and watch no video, and harvest when they cannot pay for a game. The game is quit and started again on
/// the way, each time on the map.
class Journey : public GameTest
{
protected:
    Journey() { options.seed = 7; }

    /// One run of the game, from its start to the map at `stage`.
    void travelTo(int stage)
    {
        // leaveWin reads the goal to decide between the next level and the map.
        m_goal = stage;
        start();
        waitFor([this] { return isReady() && frontName() != "UILoading"; }, "the game to load");
        // Taken anew in each run, so that an unlock celebrated before a restart is not mistaken
        // for a new one.
        m_openedUpTo = player().getShowOpenButtonLevel();
        // The first run finds no file and has nothing to compare; later runs find what the run
        // before left.
        if (std::ifstream(keepsakeFile())) {
            EXPECT_EQ(Keepsake::take(), Keepsake::read(keepsakeFile())) << "after the restart";
        }
        // Waits for the bonus dialog, since the map could otherwise pass for the goal before the
        // bonus opens over it.
        if (player().getActiveStage() >= kDailyBonusLevel && player().getIsCanClumRewardDay())
            until("UIDailyBouns");
        for (int screens = 0;; ++screens) {
            if (screens == kMostScreens)
                throw drive::Failure("Gets no further than " + frontName() + " at level " + std::to_string(stage));
            // The order of this pass matters: the flags are read before the wait, in which the
            // next screen may open and change them, and the celebration is looked for before the
            // map is ready, since it is over by then.
            noteWhatIsDue();
            wait(kGlance);
            noteUnlockShown();
            waitFor([this] { return isReady(); }, "a screen to be ready");
            // Arriving is not enough: celebrated features must have been tried and nothing more
            // may open by itself. The calm check comes last because it costs a wait.
            if (isOnMapAt(stage) && m_celebrated.empty() && isCalm())
                break;
            answer(frontName());
        }
        // Written with the map at rest, so nothing should change between this and the end of the
        // run.
        Keepsake::take().write(keepsakeFile());
        std::cout << "Reached level " << stage << " after " << m_wins << " wins, " << m_losses << " losses and "
                  << m_harvests << " harvests in this run\n";
    }

    void expectEveryTutorialSeen() const
    {
        const Keepsake now = Keepsake::take();
        for (std::size_t tutorial = 0; tutorial < now.tutorialsDue.size(); ++tutorial)
            EXPECT_FALSE(now.tutorialsDue[tutorial]) << "tutorial " << tutorial << " is still to be shown";
        // The balance map is the one unlock still ahead, so its level must be the next to be
        // shown.
        EXPECT_EQ(now.openedUpTo, CommonData::m_nUnlockLibraLevel);
        // With gifts 8 levels apart, a player at 56 may have the next gift at 56 but not at 48,
        // which would mean that it was missed.
        EXPECT_GT(now.lotteryLevel, now.stage - CommonData::m_nAddLotteryLevel) << "a gift box was passed by";
    }

private:
    // The file's name extends that of the data folder, so it lies beside the game's data and not
    // among it.
    std::string keepsakeFile() const { return options.data + "-kept"; }

    bool isOnMapAt(int stage) const
    {
        // A stage beyond the goal counts too, so a player who is already further on does not keep
        // playing.
        return frontName() == "UISelectLevel" && isReady() && player().getActiveStage() >= stage;
    }

    /// The map goes on by itself to the next level, or to a gift, soon after it takes touches.
    bool isCalm()
    {
        // If the same screen is still in front and ready after the wait, nothing has opened over
        // the map.
        const Node* map = front();
        wait(kGlance);
        return front() == map && isReady();
    }

    static bool canPayForAGame()
    {
        // One life is enough for a game; without lives the coins must cover the start price of the
        // active level.
        return player().getLifeCount() > 0 ||
               player().getCurrentCoin() >= GamePlayData::getInstance()->getStartNeedCoin(player().getActiveStage());
    }

    bool takesTouches(const std::string& name) const { return static_cast<Widget&>(locate(name)).isTouchEnabled(); }

    /// These flags change as their screens open, so they are read on the screen before.
    void noteWhatIsDue()
    {
        // While the ready dialog is in front, the flag keeps the value from the screen before it.
        // The map and the board are left out in the same way for the two values below.
        if (frontName() != "UIGameReady")
            m_isBoosterTutorialDue = player().getIsFirstInsterCard();
        if (frontName() != "UISelectLevel")
            m_openedUpTo = player().getShowOpenButtonLevel();
        if (frontName() != "GameQuillacre")
            m_beforeBoard = Keepsake::take();
    }

    // The map celebrates a newly opened feature as it comes in, before it takes touches.
    void noteUnlockShown()
    {
        if (frontName() != "UISelectLevel" || player().getShowOpenButtonLevel() == m_openedUpTo)
            return;
        const int stage = player().getActiveStage();
        const Feature* feature = featureOpeningAt(stage);
        // An assertion in a helper returns from the helper alone, so the journey goes on after
        // this failure.
        ASSERT_NE(feature, nullptr) << "a feature was celebrated at level " << stage;
        // A new player's record awaits no level yet, which stands for the first.
        EXPECT_EQ(std::max(m_openedUpTo, kFeatures.front().level), feature->level) << "a celebration was skipped";
        // The record must already point to the following unlock, or to the largest int after the
        // last feature.
        EXPECT_EQ(player().getShowOpenButtonLevel(), nextFeatureAfter(stage));
        // The celebration is recognised by its depth among the direct children of the map.
        const auto isCelebrating = [this] {
            return std::ranges::any_of(front()->children(), [](const Node* child) {
                return child->z() == kCelebrationDepth && child->isShown();
            });
        };
        waitFor(isCelebrating, "the celebration of " + std::string(feature->button));
        wait(1);
        keepShot("unlock-" + std::string(feature->button));
        // The feature's button becomes visible when the celebration is over, which makes it the
        // sign to wait for.
        waitFor([&] { return locate(feature->button).isVisible(); }, "the celebration to end");
        // Without this the next pass would take the same celebration for a new one.
        m_openedUpTo = player().getShowOpenButtonLevel();
        // Kept for useMap, which tries the feature out once the map takes touches.
        m_celebrated.push_back(feature);
    }

    void answer(const std::string& name)
    {
        // One answer for each screen that needs a particular one. Other dialogs are left with
        // back, the loading and passing screens are waited out, and the shop counts as a failure
        // because this player buys nothing.
        if (name == "GameQuillacre")
            playBoard();
        else if (name == "UISelectLevel")
            useMap();
        else if (name == "UIGameReady")
            startGame();
        else if (name == "UIGameWin")
            leaveWin();
        else if (name == "UIGameEnd")
            tryAgain();
        else if (name == "UILottery")
            turnLotteryCard();
        else if (name == "UIDailyBouns")
            claimDailyBonus();
        else if (name == "UIHarvest")
            pressWhenShown("Button_Collect");
        else if (name == "UIShop" || name == "UIContact")
            throw drive::Failure("A new player was shown " + name);
        else if (name != "UILoading" && name != "UINext")
            back();
    }

    /// Gives up quietly if another dialog opens meanwhile.
    void pressWhenShown(const std::string& button)
    {
        const Node* screen = front();
        // A button that is still moving could be missed by a tap, so it must also have no action
        // running.
        const auto isInPlace = [&] { return locate(button).isShown() && locate(button).actionCount() == 0; };
        // The screen is compared first, because once another one is in front the button would be
        // looked up in the wrong place.
        waitFor([&] { return front() != screen || isInPlace(); }, button);
        if (front() == screen)
            press(button);
    }

    // The map

    void useMap()
    {
        // Whatever has opened meanwhile is answered on the next pass of travelTo.
        if (!isCalm())
            return;
        const int stage = player().getActiveStage();
        // Checks both directions: a button is visible from its level on and hidden before it.
        for (const Feature& feature : kFeatures)
            EXPECT_EQ(locate(feature.button).isVisible(), stage >= feature.level) << feature.button << " at " << stage;
        // New features come first. A player who cannot pay then harvests, or stays away for the
        // countdown if the harvest is not ready and collects it on a later pass; otherwise the
        // active level is entered.
        if (!m_celebrated.empty()) {
            // The exchange empties the list before the features are tried, so each one is visited
            // once.
            for (const Feature* feature : std::exchange(m_celebrated, {}))
                tryOut(*feature);
        } else if (!player().getIsCanHarvestReward() && !canPayForAGame())
            away(CommonData::m_fHarvestCountDownTime);
        else if (!canPayForAGame())
            harvest();
        else
            enterLevel(stage);
    }

    void enterLevel(int stage)
    {
        // Noted before the level opens, since a gift on the way there moves this number on, and
        // turnLotteryCard needs the old one.
        m_lotteryLevel = player().getLotteryLevel();
        run("level " + std::to_string(stage));
    }

    void tryOut(const Feature& feature)
    {
        if (feature.level == CommonData::m_nUnlockHarvestLevel)
            return learnToHarvest();
        press(feature.button);
        until(feature.dialog);
        wait(3);
        keepShot("feature-" + std::string(feature.dialog));
        // The dialog is left by its own button; if another one opens over it first, nothing is
        // pressed.
        pressWhenShown("Button_Close");
        until("UISelectLevel");
    }

    /// The spotlight on the harvest leaves nothing else to touch.
    void learnToHarvest()
    {
        EXPECT_TRUE(player().getIsCanHarvestReward());
        keepShot("tutorial-harvest");
        // This request has to go nowhere: the map must still be in front two seconds later.
        run("level " + std::to_string(player().getActiveStage()));
        wait(2);
        EXPECT_EQ(frontName(), "UISelectLevel") << "A level opened under the harvest's spotlight";
        harvest();
    }

    void harvest()
    {
        const long long coins = player().getCurrentCoin();
        press("Button_Reward");
        until("UIHarvest");
        press("Button_Collect");
        waitFor([this] { return frontName() != "UIHarvest"; }, "the harvest to close");
        // The base amount is the least that a harvest pays, so more is accepted.
        EXPECT_GE(player().getCurrentCoin(), coins + CommonData::m_nFramHarvestBaseCoin);
        ++m_harvests;
    }

    void claimDailyBonus()
    {
        EXPECT_GE(player().getActiveStage(), kDailyBonusLevel);
        // The bonus may be coins, diamonds or lives, so all three are noted and a gain in one of
        // them is enough.
        const long long coins = player().getCurrentCoin();
        const long long diamonds = player().getCurrentDiamond();
        const int lives = player().getLifeCount();
        keepShot("daily-bonus");
        pressWhenShown("Button_Claim");
        waitFor([this] { return frontName() != "UIDailyBouns"; }, "the daily bonus to close");
        EXPECT_TRUE(player().getCurrentCoin() > coins || player().getCurrentDiamond() > diamonds ||
                    player().getLifeCount() > lives);
    }

    /// Taps somewhere new each time until a card turns; the cards fill most of the screen.
    void turnLotteryCard()
    {
        // The gift must belong to the level about to be played, not to one that was passed.
        EXPECT_EQ(m_lotteryLevel, player().getActiveStage());
        keepShot("gift-" + std::to_string(m_lotteryLevel));
        const long long coins = player().getCurrentCoin();
        const Node* lottery = front();
        for (int taps = 1; front() == lottery; ++taps) {
            // Gives up after 99 taps, as the check comes before the hundredth.
            if (taps == kMostLotteryTaps)
                throw drive::Failure("No card of the gift turns");
            // Spreads the taps between 0.25 and 0.85 of the window in both directions. The first
            // lands at 0.25 + 0.6 * 0.618 = 0.62 across and 0.50 down, the second at 0.39 and
            // 0.75, because the fraction of 1.236 is 0.236.
            const auto scattered = [taps](float step) {
                return 0.25f + 0.6f * std::fmod(step * static_cast<float>(taps), 1.0f);
            };
            tap(view().frameSize().at({scattered(0.618f), scattered(0.414f)}));
            wait(1);
        }
        // Turning a card moves the gift on by exactly one step, so it is not offered again at this
        // level.
        EXPECT_EQ(player().getLotteryLevel(), m_lotteryLevel + CommonData::m_nAddLotteryLevel);
        EXPECT_GT(player().getCurrentCoin(), coins);
    }

    // Into a level and out of it

    void startGame()
    {
        const int level = std::stoi(text("Label_Level"));
        EXPECT_EQ(level, player().getActiveStage());
        // A locked start button is the sign that the tutorial has taken over the dialog.
        const bool isTutorial = !takesTouches("Button_Retry");
        // The tutorial must run exactly when the level is high enough and the flag was still set
        // on the screen before.
        EXPECT_EQ(isTutorial, level >= kFirstBoosterTutorialLevel && m_isBoosterTutorialDue) << "at level " << level;
        if (isTutorial)
            return takeFirstBooster();
        if (level >= CommonData::m_nUnlockMultipeButton && player().getIsPlayMultipeButtonAnimation())
            watchBetIntroduced();
        // Back on the map, useMap finds the same shortage and harvests.
        if (!canPayForAGame())
            return press("Button_Close");
        press("Button_Retry");
        until("GameQuillacre");
    }

    /// The tutorial gives a wild card for free, and then lets the player go only to the board.
    void takeFirstBooster()
    {
        m_isBoosterTutorialDue = false;
        wait(1);
        keepShot("tutorial-booster");
        // During the tutorial one booster is open and the way out is closed; after it is taken,
        // the start opens and the other booster stays locked.
        EXPECT_TRUE(takesTouches("Button_Left"));
        EXPECT_FALSE(takesTouches("Button_Close"));
        const long long coins = player().getCurrentCoin();
        press("Button_Left");
        wait(0.5f);
        EXPECT_TRUE(takesTouches("Button_Retry"));
        EXPECT_FALSE(takesTouches("Button_Mid"));
        press("Button_Retry");
        until("GameQuillacre");
        // Neither the booster nor the start of the game may take coins here.
        EXPECT_EQ(player().getCurrentCoin(), coins);
        EXPECT_TRUE(hasCardOfType(CardType::WildColor));
    }

    void watchBetIntroduced()
    {
        // The bet button may already be visible or already take touches, but not both, until it
        // has been introduced.
        EXPECT_FALSE(takesTouches("Button_Multiple") && locate("Button_Multiple").isVisible());
        wait(1.5f);
        keepShot("unlock-bet");
        // The game clears the flag itself, which marks the end of the introduction.
        waitFor([] { return !player().getIsPlayMultipeButtonAnimation(); }, "the bet to be introduced");
        wait(0.5f);
        EXPECT_TRUE(locate("Button_Multiple").isShown());
    }

    void leaveWin()
    {
        // Names the level just played; the active stage has moved on by now, so after level 13 it
        // must be 14.
        const int level = GamePlayData::getInstance()->getCurrentStage();
        EXPECT_EQ(player().getActiveStage(), level + 1);
        EXPECT_GE(player().getHeightStarCount(level), 1);
        ++m_wins;
        waitFor([this] { return locate("Button_Next").isShown(); }, "the way on");
        // The way on can lead straight to the next level's gift without passing enterLevel, so the
        // number is noted here too.
        m_lotteryLevel = player().getLotteryLevel();
        // At the goal the player returns to the map, where travelTo can end; going on would open
        // another game.
        if (player().getActiveStage() >= m_goal)
            back();
        else
            pressWhenShown("Button_Next");
    }

    void tryAgain()
    {
        // The replay leads to the ready dialog again, where startGame checks whether another game
        // can be paid for.
        ++m_losses;
        pressWhenShown("Button_Replay");
    }

    // The board

    void playBoard()
    {
        const int level = GamePlayData::getInstance()->getCurrentStage();
        const Keepsake before = m_beforeBoard;
        // The reference holds while the board is in front and must not be used once the level has
        // ended.
        auto& board = frontAs<GameQuillacre>();
        EXPECT_EQ(board.getIsFirstPlayGame(), level == 1);
        EXPECT_EQ(PetManager::getInstance()->getNowPetID() != PetManager::NoPet,
                  level >= CommonData::m_nUnlockPetsLevel);
        // The arrows are followed by hand until nothing fits; the automatic player takes over from
        // there.
        if (level == 1) {
            seeFirstGameArrows(board);
            followFirstGameArrows(board);
        }
        if (level == CommonData::m_nUnlockRewardLevel) {
            EXPECT_TRUE(hasCardOfType(CardType::DollarReward));
        }
        // The hint needs a missed move. If this board offers none, the flag stays set and the next
        // game tries again.
        if (player().getIsFirstPromp())
            missAMove(board);

        std::set<std::string> spotlit;
        // From here on this name hides the player() function, so the saved player cannot be
        // reached through it below.
        drive::AutoPlayer player(*this, false);
        player.onSpotlight([&](const Widget& button) {
            // The insertion succeeds once per name, which limits the pictures to one for each
            // button.
            if (spotlit.insert(button.name()).second)
                keepShot("tutorial-" + button.name());
        });
        // When no move is left the player gives the game up; otherwise the board leaves by itself.
        if (player.play() == "stuck")
            pressWhenShown("Button_GameEnd");
        waitFor([this] { return frontName() != "GameQuillacre"; }, "the end of the level");
        expectSpotlitOnce(spotlit, before, level);
    }

    // Arrows are told from the board's other children by their depth, and hidden ones do not
    // count.
    static bool isShownArrow(const Node* node) { return node->z() == kTutorialArrowDepth && node->isShown(); }

    static bool hasCardOfType(CardType type)
    {
        // Looks the board up itself, so callers need no reference, but a board must be present.
        const GameQuillacre* board = drive::findBoard();
        return std::ranges::any_of(board->getCardInfos(),
                                   [&](const auto& card) { return typeOf(card.second) == type; });
    }

    void waitForRest(const GameQuillacre& board)
    {
        // Cards may lie still while the board does not yet take moves, so both conditions are
        // needed.
        waitFor([&] { return board.getIsAtRest() && board.getIsCanPlay(); }, "the board to rest");
    }

    void seeFirstGameArrows(const GameQuillacre& board)
    {
        waitForRest(board);
        EXPECT_GT(std::ranges::count_if(board.children(), isShownArrow), 0) << "No arrow shows the first move";
        keepShot("tutorial-first-game");
    }

    /// A card on top that fits the waste and that a tap can reach.
    const CardQuillacreInfo* findFit(const GameQuillacre& board)
    {
        // There may be no waste card yet. The search is then skipped, since `fits` reads the card,
        // and the result is null.
        const CardQuillacreInfo* waste = board.getShowCardInfo();
        const drive::BoardHand hand(*this);
        const auto fits = [&](const CardQuillacreInfo* card) {
            // A card may fit and still be covered so far that no free spot is left to tap, so the
            // grip is checked as well.
            return isFaceUp(card) && spriteOf(card).checkCradIsNear(waste->getCardSprite()) && hand.findGrip(*card);
        };
        // Kept in a variable because the iterators below point into it; the card returned is
        // copied out and outlives the list.
        const auto exposed = board.getExposedCards();
        const auto found = waste ? std::ranges::find_if(exposed, fits) : exposed.end();
        return found == exposed.end() ? nullptr : *found;
    }

    /// Takes what the arrows show; once nothing fits, the last arrow points at the stock.
    void followFirstGameArrows(GameQuillacre& board)
    {
        const CardQuillacreInfo* fit = nullptr;
        // Ends with null when nothing fits. At the limit the search is no longer made and the last
        // card remains, which the assertion below reports.
        for (int moves = 0; moves < kMostFirstMoves && (fit = findFit(board)); ++moves) {
            drive::BoardHand(*this).tapCard(idOf(fit));
            // The next search must see the cards where they come to lie, not on their way.
            waitForRest(board);
        }
        ASSERT_EQ(fit, nullptr) << "The first game never runs out of moves";
        ASSERT_FALSE(board.getPoolCards().empty());
        EXPECT_EQ(std::ranges::count_if(board.children(), isShownArrow), 1);
        EXPECT_FALSE(UserData::getInstance()->getIsFirstPromptNewPorker());
        keepShot("tutorial-stock");
    }

    /// Draws while a card could be taken, as a new player does; the hint then points at the undo, which is free.
    void missAMove(GameQuillacre& board)
    {
        waitForRest(board);
        // Without a stock card to draw or a move to miss, the hint cannot be provoked on this
        // board.
        if (board.getPoolCards().empty() || !findFit(board))
            return;
        const long long coins = UserData::getInstance()->getCurrentCoin();
        drive::BoardHand(*this).tapStock();
        waitFor([&] { return board.getSpotlitButton() != nullptr; }, "the hint's spotlight");
        EXPECT_EQ(board.getSpotlitButton()->name(), "Button_Reverse");
        wait(1);
        keepShot("tutorial-hint");
        // Following the hint undoes the draw, so play goes on from the board as it was.
        press(*board.getSpotlitButton());
        waitFor([&] { return board.getSpotlitButton() == nullptr; }, "the spotlight to go");
        // The price of an undo must not be charged when the tutorial asks for it.
        EXPECT_EQ(UserData::getInstance()->getCurrentCoin(), coins);
        EXPECT_FALSE(UserData::getInstance()->getIsFirstPromp());
    }

    /// Each tutorial of the board spotlights its button once for a player, on the game that clears its flag.
    static void expectSpotlitOnce(const std::set<std::string>& spotlit, const Keepsake& before, int level)
    {
        const Keepsake after = Keepsake::take();
        const std::pair<const char*, Tutorial> tutorials[] = {{"Panel_GiveCard", GiveCard},
                                                              {"Button_GiveVolcanic", Props}};
        for (const auto& [button, flag] : tutorials) {
            // A flag that was set before the game and is clear after it means that the tutorial
            // ran. One that was clear already, or is still set, means that the button must not
            // have been spotlit.
            const bool wasShown = before.tutorialsDue.at(flag) && !after.tutorialsDue.at(flag);
            EXPECT_EQ(spotlit.contains(button), wasShown) << button << " at level " << level;
        }
        // A player who still needs this tutorial must get it on the first game above level 2, so
        // it cannot be put off unnoticed.
        if (before.tutorialsDue[Props]) {
            EXPECT_EQ(spotlit.contains("Button_GiveVolcanic"), level > kLastLevelWithoutProps) << "at level " << level;
        }
        if (level == 1) {
            EXPECT_FALSE(after.tutorialsDue[FirstGame] || after.tutorialsDue[Stock]) << "Arrows are still due";
        }
    }

    // The same number on two different parents: the arrows are children of the board, the
    // celebration is a child of the map.
    static constexpr int kTutorialArrowDepth = 5001;
    static constexpr int kCelebrationDepth = 5001;

    bool m_isBoosterTutorialDue = true;
    int m_openedUpTo = 0;
    // Features celebrated but not yet tried out; travelTo does not end while there are any.
    std::vector<const Feature*> m_celebrated;
    int m_lotteryLevel = 0;
    int m_goal = 0;
    // The player as last seen before the board opened, with the flags that the board's tutorials
    // may clear.
    Keepsake m_beforeBoard;
    int m_harvests = 0;
    int m_wins = 0;
    int m_losses = 0;
};

TEST_F(Journey, ANewPlayerMeetsEveryTutorialAndUnlockOnTheWayToLevel55)
{
    // The stages at which the game is quit, in rising order; each run starts from what the one
    // before has saved. The stop at 14 lies just before the level of the daily bonus.
    constexpr int kRestarts[] = {5, 14, 29, 44};
    for (const int stage : kRestarts)
        inEarlierRun([&] { travelTo(stage); });
    // Stage 56 becomes active when level 55 is won.
    travelTo(56);
    expectEveryTutorialSeen();
}

/// A player at the end of the map and at the end of the balance stages.
class LastLevels : public GameTest
{
protected:
    static constexpr int kCoins = 1'000'000;
    static constexpr int kMostGames = 40;
    static constexpr int kMostGreetings = 3;

    LastLevels()
    {
        options.seed = 3;
        givenPlayer([](UserData& player) {
            advanceTo(player, kLastLevel);
            player.setLastClumRewardDay();
            // Adding the difference makes the balance one million whatever the player had before.
            player.addCurrentCoin(kCoins - static_cast<int>(player.getCurrentCoin()));
            player.setActiveLibraStage(LibraStrip::kLastStage);
            player.setCurrentLibraStage(LibraStrip::kLastStage);
            // Moves the gift past the last stage, so that no gift opens in place of the ready
            // dialog.
            while (player.getLibraCanGetGiftLevel() <= LibraStrip::kLastStage)
                player.addLibraCanGetGiftLevel();
        });
    }

    /// From the ready dialog, as often as it takes; a lost game is tried again.
    void winFrom(const std::string& readyDialog)
    {
        // The seed and the automatic player do not promise a win, so up to 40 games are played
        // before giving up.
        for (int games = 0; games < kMostGames; ++games) {
            until(readyDialog);
            press("Button_Retry");
            until("GameQuillacre");
            // The result decides which dialog to wait for, since the other one would not come.
            const bool isWon = run("autoplay buy")["result"] == "won";
            until(isWon ? "UIGameWin" : "UIGameEnd");
            wait(6);
            if (isWon)
                return;
            // Brings back the ready dialog, for which the next pass waits.
            press("Button_Replay");
        }
        throw drive::Failure("No game was won");
    }

    /// The tasks greet a player who comes back to the map.
    void backOnMap()
    {
        for (int dialogs = 0; dialogs < kMostGreetings; ++dialogs) {
            waitFor([this] { return frontName() == "UITask" || frontName() == "UISelectLevel"; }, "the map");
            // The tasks may open over the map during this wait, so the name is read again
            // afterwards.
            wait(2);
            waitFor([this] { return isReady(); }, "the map or its tasks");
            if (frontName() == "UISelectLevel")
                return;
            press("Button_Close");
        }
        throw drive::Failure("The tasks keep coming back");
    }

    void expectMapAnswers()
    {
        backOnMap();
        wait(3);
        EXPECT_EQ(frontName(), "UISelectLevel");
        // The map must not offer a level beyond the last, although the active stage now points
        // there.
        EXPECT_EQ(frontAs<UISelectLevel>().getButtonWithLevel(kLastLevel + 1), nullptr);
        // The last level can still be chosen after it has been won.
        run("level " + std::to_string(kLastLevel));
        until("UIGameReady");
        EXPECT_EQ(text("Label_Level"), std::to_string(kLastLevel));
        press("Button_Close");
        until("UISelectLevel");
    }
};

TEST_F(LastLevels, TheLastLevelAndTheLastBalanceStageAreWonAndTheMapsStayInUse)
{
    // The win happens in an earlier run, so the checks after the restart read what was saved.
    inEarlierRun([&] {
        start();
        until("UISelectLevel");
        run("level " + std::to_string(kLastLevel));
        winFrom("UIGameReady");
        EXPECT_EQ(player().getActiveStage(), kLastLevel + 1);
        EXPECT_GE(player().getHeightStarCount(kLastLevel), 1);
        // Finishing the map must be reported to the host, which shows among the recorded Java
        // calls.
        EXPECT_THAT(javaCalls, Contains(HasSubstr("E_FinishAllLevels")));
        keepShot("last-level-won");
        // No level follows, so this has to lead back to the map.
        press("Button_Next");
        expectMapAnswers();
    });

    start();
    backOnMap();
    EXPECT_EQ(player().getActiveStage(), kLastLevel + 1);
    EXPECT_GE(player().getHeightStarCount(kLastLevel), 1);
    expectMapAnswers();

    press("Button_Libra");
    until("UILevelLibra");
    run("level " + std::to_string(LibraStrip::kLastStage));
    winFrom("UIGameLibraReady");
    EXPECT_GE(player().getHeightLibraStarCount(LibraStrip::kLastStage), 1);
    // The active stage goes one past the end, while the current one checked below stays at the
    // last that exists.
    EXPECT_EQ(player().getActiveLibraStage(), LibraStrip::kLastStage + 1);
    keepShot("last-stage-won");
    // There is no stage to go on to, so the last one is offered again.
    press("Button_Next");
    until("UIGameLibraReady");
    EXPECT_EQ(text("Label_Level"), std::to_string(LibraStrip::kLastStage));
    EXPECT_EQ(player().getCurrentLibraStage(), LibraStrip::kLastStage);
    press("Button_Close");
    until("UILevelLibra");
    EXPECT_EQ(frontAs<UILevelLibra>().getButtonWithLevel(LibraStrip::kLastStage + 1), nullptr);
    // An earlier stage has to open as well, which shows that the balance map still answers.
    run("level " + std::to_string(LibraStrip::kLastStage - 1));
    until("UIGameLibraReady");
    press("Button_Close");
    until("UILevelLibra");
    press("Button_Back");
    // Leaving the balance map must give back a working main map, so the same checks are made once
    // more.
    expectMapAnswers();
}

} // namespace
