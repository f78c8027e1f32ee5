#pragma once

#include "framework/helpers/TextInfo.h"

#include <array>

/// The game's tuning, and the names that its parts agree on.
class CommonData
{
public:
    CommonData() = delete;

    // The map

    static constexpr int m_nMaxScene = 14;
    /// The last level of each map scene.
    static constexpr std::array<int, m_nMaxScene> m_nMaxLevels = {200,  450,  700,  950,  1200, 1450, 1700,
                                                                  1950, 2200, 2450, 2700, 2950, 3200, 3450};
    static constexpr int m_nAddLotteryLevel = 8; ///< Levels from one gift box to the next.
    static constexpr bool m_bIsPlayLevelAnimation = true;

    // The levels at which features open

    static constexpr int m_nUnlockHarvestLevel = 6;
    static constexpr int m_nUnlockTaskLevel = 12;
    static constexpr int m_nUnlockFreeLevel = 20;
    static constexpr int m_nUnlockMultipeButton = 25;
    static constexpr int m_nUnlockPetsLevel = 30;
    static constexpr int m_nUnlockSlotLevel = 35;
    static constexpr int m_nUnlockRewardLevel = 50;
    static constexpr int m_nUnlockLibraLevel = 200;

    // Balance mode

    static constexpr int m_nLabraStartLevel = 20;         ///< A stage plays the level this far past its own number.
    static constexpr float m_fLabraBuildRate = 1.0f;      ///< Share of the ordinary cards that get a star.
    static constexpr float m_fLabraBufferTypeRate = 0.5f; ///< Share of the stars on one side.
    static constexpr int m_nLabraMaxCount = 4;            ///< The difference at which the scale tips.
    static constexpr int m_nLabraGetGiftStartLevel = 5;
    static constexpr int m_nLabraGetGiftAddLevel = 5;
    static constexpr int m_nLibraGitLevel = 5;

    // The board

    static constexpr float m_fDollorBuildRate = 0.2f;   ///< Chance of a reward card on the newest level.
    static constexpr int m_nMaxMultipe = 3;             ///< The highest bet.
    static constexpr int m_nLightDefaultCount = 5;      ///< For lightning whose level gives no count.
    static constexpr float m_fPokerShowBackTime = 0.3f; ///< Seconds for a card to flip or move back.

    // Bonuses on coins; all of them always apply

    static constexpr float m_fPlusRateLotter = 0.2f;
    static constexpr float m_fPlusRateBuyCoin = 0.2f;
    static constexpr float m_fPlusRateRewardVedio = 0.2f;
    static constexpr float m_fPlusRateHarvestFarm = 0.2f;
    static constexpr float m_fPlusRateDailyReward = 0.2f;

    // Videos, the farm and the slot machine

    static constexpr int m_nFreeViedoRewardCoin = 5000;
    static constexpr int m_nFreeViedoRewardFree = 1;
    static constexpr int m_nFreeViedoRewardWild = 1;
    static constexpr int m_nFramHarvestBaseCoin = 2000;
    static constexpr int m_nFramHarvestExtraReward = 50; ///< Coins for each plant.
    static constexpr int m_nFramHarvestFreeCount = 5;
    static constexpr float m_fHarvestCountDownTime = 7200; ///< Seconds between harvests.
    static constexpr int m_nFramImageMaxIndex = 2;         ///< The crops' last stage of growth.
    static constexpr int m_nUseSlotBaseCount = 20;         ///< Diamonds for one spin.

    // The player's record

    static constexpr int m_nFreeUserCount = 5; ///< Store visits after which a player who never bought counts as free.
    static constexpr int m_nTaskCountDay = 8;
    static constexpr int m_nTaskPlusCountDay = 1;
    static constexpr int m_nTaskStar1CountDay = 5;
    static constexpr int m_nTaskStar2CountDay = 2;
    static constexpr int m_nTaskStar3CountDay = 1;
    static constexpr int m_nUserdataSaveScoreCount = 1; ///< Results kept for each level in level-test mode.

    // Set by cmake/Settings.cmake

    static const bool m_bIsUseZipPassword; ///< Levels come from "scene/levels.zip".
    static const char* const m_sZipPassword;
    static constexpr bool m_bIsUseUserPassword = false;
    static const char* const m_sUserDataPassword;
    static const bool m_bIsDebug;    ///< The switches below act only together with this one.
    static const bool m_bIsBuildMap; ///< Level-test mode: levels start from, and lead back to, the level browser.
    static const bool m_bIsShowInfo;
    static const bool m_bIsTestRewardCard;
    static const bool m_bIsPlayAllLevel;
    static const bool m_bIsMustGetPets;
    static const bool m_bIsTestTeacher;
    static const bool m_bIsDestGameModeLibra;

    // Dialog names

    static constexpr const char* m_sUIGameReadyName = "UIGameReady";
    static constexpr const char* m_sUIGameLibraReadyName = "UIGameLibraReadyName";
    static constexpr const char* m_sUIGamePauseName = "UIGamePause";
    static constexpr const char* m_sUIGameEndName = "UIGameEnd";
    static constexpr const char* m_sUIGameWinName = "UIGameWin";
    static constexpr const char* m_sUIGameSetting1Name = "UIGameSetting";
    static constexpr const char* m_sUIGameSetting2Name = "UIGameSetting2";
    static constexpr const char* m_sUIShopName = "UIShop";
    static constexpr const char* m_sUIBuyPropsName = "UIBuyProps";
    static constexpr const char* m_sUIBuyDiamondName = "UIBuyDiamond";
    static constexpr const char* m_sUIContactName = "UIContact";
    static constexpr const char* m_sUIDailyBounsName = "UIDailyBouns";
    static constexpr const char* m_sUIFreeName = "UIFree";
    static constexpr const char* m_sUIFreeLotteryName = "UIFreeLottery";
    static constexpr const char* m_sUILotteryName = "UILottery";
    static constexpr const char* m_sUIHarvestName = "UIHarvest";
    static constexpr const char* m_sUIHarvestVedioName = "UIHarvestVedio";
    static constexpr const char* m_sUILoginInName = "UILoginIn";
    static constexpr const char* m_sUILoginOutName = "UILoginOut";
    static constexpr const char* m_sUIPetsName = "UIPets";
    static constexpr const char* m_sUISelectHeadName = "UISelectHead";
    static constexpr const char* m_sUITaskName = "UITask";
    static constexpr const char* m_sUILibraGiftReward = "UILibraGiftReward";

    // Notifications

    static constexpr const char* m_sMessageBomb = "Msg_CardBomb";
    static constexpr const char* m_sMessageLightning = "Msg_CardLightning";
    static constexpr const char* m_sMessageUpCoin = "Msg_UpCoin";
    static constexpr const char* m_sMessageUpDiamond = "Msg_UpDiamond";
    static constexpr const char* m_sMessageBuyDiamondAnimate = "Msg_BuyDiamondAnimate";
    static constexpr const char* m_sMessageUpHead = "Msg_UpHead";
    static constexpr const char* m_sMessageUpHeadButton = "Msg_UpHeadButton";
    static constexpr const char* m_sMessageUpPetButton = "Msg_UpPetButton";
    static constexpr const char* m_sMessageUpFreeButton = "Msg_UpFreeButton";
    static constexpr const char* m_sMessageUpTaskButton = "Msg_UpTaskButton";
    static constexpr const char* m_sMessageUpGifBtn = "Msg_UpGifBtn";
    static constexpr const char* m_sMessageHarvest = "Msg_Harvest";
    static constexpr const char* m_sMessageUpLanguage = "Msg_Up_Lanaguage";
    static constexpr const char* m_sMessageCanHandleNextLevel = "Msg_NextGame";
    static constexpr const char* m_sMessageUIWinNextInfo = "Msg_UpWinNextInfo";
    static constexpr const char* m_sMessageBackGame = "Msg_BackGame";

    // Card decorations

    static constexpr const char* m_sComponentNameBomb = "BombMove";
    static constexpr const char* m_sComponentNameBonus = "Bonus";
    static constexpr const char* m_sComponentNameBird = "Bird";
    static constexpr const char* m_sComponentNameRattan = "Rattan";
    static constexpr const char* m_sComponentNameValueAdd = "ValueAdd";
    static constexpr const char* m_sComponentNameStar = "Star";
    static constexpr const char* m_sComponentNameGemStone = "Gemstone";
    static constexpr const char* m_sComponentNameLightning = "Lightning";
    static constexpr const char* m_sComponentNameCurtainRandom = "CurtainRandom";
    static constexpr const char* m_sComponentNameCurtain = "Curtain";

    // Undo records and child nodes

    static constexpr const char* m_sRecordBuyWildUseCoin = "BuyWildUseCoin";
    static constexpr const char* m_sRecordBuyVolcanicUseCoin = "BuyVolcanicUseCoin";
    static constexpr const char* m_sGiveLabelName = "GiveLabelName ";
    static constexpr const char* m_sDiceSpriteName = "DiceSprieName";
    static constexpr const char* m_sAddValueSpriteName = "addValueSprite";
    static constexpr const char* m_sNameLotterySprite = "NameLotterySprite";

    // Text styles

    static const TextInfo m_cTextInfoButtonGreen;
    static const TextInfo m_cTextInfoButtonBlue;
    static const TextInfo m_cTextInfoButtonRed;
    static const TextInfo m_cTextInfoShopRed;
    static const TextInfo m_cTextInfoTitleWood;
    static const TextInfo m_cTextInfoWoodButton;
    static const TextInfo m_cTextInfoUserInfo;
    static const TextInfo m_cTextInfoTextSetting;
    static const TextInfo m_cTextInfoDialogText;
    static const TextInfo m_cTextInfoShopText;
};
