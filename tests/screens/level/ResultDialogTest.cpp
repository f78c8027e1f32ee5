/*
 * Plays small levels to a win or a surrender and checks the result dialog that follows. A test
 * lays out cards, then finish or giveUp leads to the dialog. Rewards are saved as soon as it opens
 * and only afterwards counted up on screen, so tests check the stored player first and the labels
 * after a wait. Pets, diamonds and the rating prompt are checked the same way, with mode and
 * stageNumber choosing the level before it is laid out.
 */
#include "engine/scene/View.h"
#include "progress/pets/PetManager.h"
#include "screens/level/LevelScreenTest.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Result : public LevelScreenTest
{
protected:
    void finish()
    {
        // Taps the cards in the order idsOnBoard gives them, so the layout must be playable in
        // that order without the stock.
        for (const int id : idsOnBoard())
            tapCard(id);
        until("UIGameWin");
    }

    void giveUp()
    {
        // The stock is tapped before the end button is used, and both tests that give up lay out
        // their level with 1 as play's last argument.
        tapStock();
        wait(1);
        press("Button_GameEnd");
        until("UIGameEnd");
    }

    /// One card, which fits whatever chance puts on the waste.
    void playLevel(int number)
    {
        stageNumber = number;
        play({{1, "H1"}}, 1);
        // Makes the card one rank higher than the one on the waste, with 13 going round to 1: 5
        // gives 6, 12 gives 13 and 13 gives 1.
        card(1).changleCardValue(spriteOf(board().getShowCardInfo()).getPorktInfos().front().m_nValue % 13 + 1);
    }

    std::string amount(const std::string& row) const { return text("Panel_Get" + row + "/Label_Count"); }
    // Counts copies, so a pet owned twice counts as two. Ids run from 1 up to and including
    // PetCount.
    static int petsOwned()
    {
        int count = 0;
        for (int id = 1; id <= PetManager::PetCount; ++id)
            count += PetManager::getInstance()->getPetCounts(id);
        return count;
    }
};

TEST_F(Result, AWinIsSavedAtOnceAndThenCountedUp)
{
    const TaskInfo& task = giveTask(TaskConfigInfo::TaskType::WinLevels, now());
    play(descending("HS"), 0);
    level().addRewardCardCoinCount(700);
    finish();
    EXPECT_FALSE(isShown("Button_Next"));
    // The task is read before reloadPlayer, which replaces the player's state with the stored one.
    EXPECT_EQ(task.getNowCompleteCount(), 1);
    reloadPlayer();
    EXPECT_EQ(player().getHeightStarCount(2), 1);
    // 350 for completion, 125 for the star, 5 for the streak and 700 from reward cards make 1,180,
    // saved while the labels have yet to count.
    EXPECT_EQ(player().getCurrentCoin(), 5000 + 350 + 125 + 5 + 700);

    wait(2.2f);
    // Caught halfway: the count has begun but has not reached 1,180. The label has no thousands
    // separator, so stoi reads all of it.
    EXPECT_THAT(std::stoi(amount("Won")), testing::AllOf(testing::Gt(0), testing::Lt(1180)));
    wait(2);
    EXPECT_EQ(amount("Completion") + " " + amount("Star") + " " + amount("Streaks"), "350 125 5");
    EXPECT_EQ(text("Label_Reward"), "700");
    EXPECT_EQ(amount("Won"), "1180");
    EXPECT_TRUE(isShown("Image_Star_1") && !isShown("Image_Star_2") && isShown("Button_Next"));
    EXPECT_FALSE(isShown("Image_Diamond"));
    EXPECT_THAT(takeSounds(), IsSupersetOf({Sound::WinStarFirst, Sound::Win, Sound::CountUp}));
    EXPECT_THAT(javaCalls, Contains(R"(finishLevel_Umeng("2"))").Times(1));
}

TEST_F(Result, ANewLevelBringsItsPetAndDiamondsSideBySide)
{
    advanceTo(player(), 30);
    playLevel(30);
    finish();
    // The pet is already owned here, before its card is shown beside the diamonds.
    EXPECT_EQ(PetManager::getInstance()->getPetCounts(1), 1);
    EXPECT_TRUE(player().getIsLockPets(1));

    wait(3.2f);
    EXPECT_EQ(text("Label_Dollar"), "0");
    EXPECT_EQ(locate("Image_PetCard").x(), engine::view().visibleRect().center().x + 200);
    wait(5);
    EXPECT_GT(player().getCurrentDiamond(), 0);
    EXPECT_EQ(text("Label_Dollar"), std::to_string(player().getCurrentDiamond()));
}

TEST_F(Result, ABalanceWinBringsNoPetOfALostLevelAndItsDiamondsOnlyOnce)
{
    advanceTo(player(), 30);
    playLevel(30);
    // Without a pet at stake on the lost level, the check for no pets at the end would prove
    // nothing.
    ASSERT_NE(PetManager::getInstance()->getNowPetID(), PetManager::NoPet);
    giveUp();

    // The mode has to change before the level is laid out.
    mode = GAME_MODE::Libra;
    playLevel(1);
    finish();
    EXPECT_EQ(petsOwned(), 0);
    const long long diamonds = player().getCurrentDiamond();
    EXPECT_GT(diamonds, 0);

    reloadPlayer();
    playLevel(1);
    finish();
    // The second win of the same balance level leaves the total as it was, even after a reload.
    EXPECT_EQ(player().getCurrentDiamond(), diamonds);
}

TEST_F(Result, GivingUpPaysNothingMoreAndSavesThePlayedLevel)
{
    advanceTo(player(), CommonData::m_nUnlockTaskLevel);
    giveTask(TaskConfigInfo::TaskType::PlayLevels, now());
    play(descending("HSH"), 1);
    level().addRewardCardCoinCount(500);
    // One card of three brings the 2 coins that are paid.
    tapCard(1);
    giveUp();
    wait(2);
    EXPECT_EQ(amount("Completion") + " " + amount("Star") + " " + amount("Streaks") + " " + amount("Won"), "0 0 2 2");
    EXPECT_EQ(text("Label_Reward"), "500");
    EXPECT_THAT(takeSounds(), Contains(Sound::Lose));

    reloadPlayer();
    // The 500 from reward cards stays on its label but is not paid: 5,000 and 2 make 5,002.
    EXPECT_EQ(player().getCurrentCoin(), 5002);
    // Looked up again after the reload, so that the count is the stored one.
    const TaskInfo* task = TaskManager::getInstance()->getTaskInfo(TaskManager::GeneralSlot);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getNowCompleteCount(), 1);
}

TEST_F(Result, TheRatePromptHoldsTheRewardsAndComesAgainUntilItIsAccepted)
{
    player().setIsShowContact(true);
    const auto isAskedAt = [this](int number) {
        playLevel(number);
        finish();
        wait(2);
        return frontName() == "UIContact";
    };
    EXPECT_FALSE(isAskedAt(10));
    EXPECT_FALSE(isAskedAt(26));

    ASSERT_TRUE(isAskedAt(25));
    // Drops the sounds heard so far, so the next check covers just the time the prompt is open.
    // The back key does not close it.
    takeSounds();
    back();
    wait(4);
    EXPECT_THAT(takeSounds(), Not(Contains(Sound::CountUp)));
    press("Button_Later");
    until("UIGameWin");
    wait(4);
    // Putting the prompt off releases the held rewards, which then count up once.
    EXPECT_THAT(takeSounds(), Contains(Sound::CountUp).Times(1));
    EXPECT_THAT(javaCalls, Not(Contains("rateApp()")));

    // "Later" keeps the prompt alive for another level. Accepting it clears the flag.
    ASSERT_TRUE(isAskedAt(40));
    press("Button_Contact");
    EXPECT_THAT(javaCalls, Contains("rateApp()"));
    EXPECT_FALSE(player().getIsShowContact());
}

} // namespace
