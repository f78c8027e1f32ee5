/*
 * Shown after a won level. The result is settled and saved before anything is animated, so the
 * later steps only show what the player already has. The stars play first, and after one second
 * comes either the rating prompt or the rewards. The rewards have two ways in: a direct call when
 * no prompt is due, or the message that arrives once the prompt has gone. When the total is
 * counted, the pet card and the diamonds follow.
 */
#include "screens/level/UIGameWin.h"

#include "board/data/GamePlayData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "framework/sound/MusicManager.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/common/Arranging.h"
#include "screens/level/LevelExits.h"
#include "screens/level/UIContact.h"

using namespace engine;

namespace {

constexpr int kLevelFontSize = 96;
constexpr int kFirstRatingLevel = 25;
constexpr int kLevelsBetweenRatings = 15;

bool isRatingDue()
{
    const int levelsSinceFirst = GamePlayData::getInstance()->getCurrentStage() - kFirstRatingLevel;
    // True at levels 25, 40, 55 and so on. The check for 0 is needed because level 10 gives -15,
    // which also divides by 15 without a rest.
    return levelsSinceFirst >= 0 && levelsSinceFirst % kLevelsBetweenRatings == 0 &&
           UserData::getInstance()->getIsShowContact();
}

} // namespace

bool UIGameWin::init()
{
    if (!ResultDialog::init(CommonData::m_sUIGameWinName, "UIGameWin"))
        return false;
    tarv::MusicManager::getInstance()->stopMusic();
    // Has to run before the rest, as it also sets m_nPetID, which the prize animations read.
    settleLevel();
    initInfo();
    playStars();

    run(sequence(delay(1), call([this] { askForRating(); })));
    // Observes only while the dialog is on the stage, so that the message can't reach it after it
    // has left.
    setOnEnter([this] {
        notifications().observe(this, CommonData::m_sMessageUIWinNextInfo, [this](void*) { playShowInfos(); });
    });
    setOnExit([this] { notifications().forgetAll(this); });
    return true;
}

void UIGameWin::keyOnRelease(tarv::KEY_CODE key)
{
    if (CommonData::m_bIsDebug)
        playTestEffect(key);
    ResultDialog::keyOnRelease(key);
}

void UIGameWin::settleLevel()
{
    GamePlayData* level = GamePlayData::getInstance();
    Handler_Analytics::finishALevel(level->getCurrentStage());
    level->savaToUserData(true);
    TaskManager::getInstance()->completeLevel(level->getCurrentStage());
    collectPet();
    UserData::getInstance()->savaData();
}

void UIGameWin::collectPet()
{
    PetManager* pets = PetManager::getInstance();
    // Read before petCollected, after which the manager may name another pet.
    m_nPetID = pets->getNowPetID();
    pets->petCollected();
    // Pet numbers start at 1. The loop goes through every pet and not just the new one, so those
    // collected earlier are covered too.
    for (int id = 1; id <= PetManager::PetCount; ++id) {
        if (pets->getPetCounts(id) > 0)
            UserData::getInstance()->lockPets(id);
    }
}

void UIGameWin::initInfo()
{
    // Added as a way out, so the button stays hidden until countUp brings it in.
    setButtonTitle(addWayOut("Button_Next", [this] { clickNext(); }), localized("next"));
    setButtonTitle(widget<Button>("Button_Replay"), localized("replay"), CommonData::m_cTextInfoButtonBlue);

    Text* name = setTitle("Label_Level_Name", "stage", kLevelFontSize);
    Text* number =
        setNumberLabel(widget<Text>("Label_Level"), std::to_string(GamePlayData::getInstance()->getCurrentStage()),
                       CommonData::m_cTextInfoTitleWood, kLevelFontSize);
    centerInRow(widget("Panel_Level"), {{name}, {number, 40}});

    const TextInfo& style = CommonData::m_cTextInfoDialogText;
    for (const Row& row : {kCompletionRow, kStarsRow, kStreaksRow, kWonRow}) {
        setLabel(nameOf(row), localized(row.nameKey), style);
        setNumberLabel(countOf(row), "0", style, 40);
    }
    countOf(kWonRow)->setFontSize(70);
    // Stays hidden unless diamonds were won, when slideInDiamondCounter shows it.
    widget("Image_Diamond")->setVisible(false);
}

void UIGameWin::clickNext()
{
    // A level test must not send the player on to the next level, so there the button only leaves.
    if (!isLevelTest())
        UserData::getInstance()->setIsWillGotoNextLevel(true);
    leaveLevel();
}

/// The rewards wait for the prompt, which posts a message when it has gone.
void UIGameWin::askForRating()
{
    if (isRatingDue())
        openDialog(UIContact::create());
    else
        playShowInfos();
}

void UIGameWin::playShowInfos()
{
    const GamePlayData* level = GamePlayData::getInstance();
    const int rows =
        unfoldRows(level->getRewardCoinWithComplete(), level->getRewardCoinWithStar(), level->getClumCoinInLevel());
    const int cardCoins = level->getRewardCardCoinCount();
    if (cardCoins > 0)
        playRewardCardCoins(cardCoins);
    if (level->getWinRewardDollarCount() > 0)
        slideInDiamondCounter(level->getWinRewardDollarCount());
    // Rows worth 150 and cards worth 50 count up to 200. The wait gives the card coins time to fly
    // towards the total before it starts to move.
    countUp(rows + cardCoins, 1.2f, [this] {
        playPetCard();
        playDiamondReward();
    });
}

Action* UIGameWin::unfoldAction() const
{
    // Overshoots to 1.2 and settles at 1. Both steps together take 0.3 seconds, as long as the
    // move in unfoldRow.
    return sequence(scaleTo(0.24f, 1, 1.2f), scaleTo(0.06f, 1));
}
