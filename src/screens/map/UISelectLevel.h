#pragma once

#include "screens/map/bars/MapScreen.h"

#include <array>

namespace engine {
class ListView;
}

class SetLevel;

/// The main map, and the hub of the game: one page of levels with the player's avatar on it, the farm's harvest, and
/// the buttons that lead everywhere else. A new one is built on every return.
///
/// After `create` come `initBefore` (only when a save has just been loaded) and `initUISelectLevel`, and then either
/// `playShowDailyReward` or `playNext`, without which the map never gets ready.
class UISelectLevel : public MapScreen
{
public:
    // The screen (main/UISelectLevel.cpp)

    enum class Arrival
    {
        Launch,
        Reload,
        Return,
    };

    /// `isFromNext` is false for the first map of the run.
    static UISelectLevel* create(bool isFromNext) { return engine::makeInitialized<UISelectLevel>(isFromNext); }
    /// All three steps of building. There is no game without the map: if its layout is broken, this gives null and
    /// quits.
    static UISelectLevel* build(Arrival arrival);
    bool init(bool isFromNext);
    bool initUISelectLevel();
    void setInitComplete(bool isComplete);

    std::string getClassName() const override { return "UISelectLevel"; }
    void enterStage() override;
    void leaveStage() override;
    void keyOnRelease(tarv::KEY_CODE key) override;

    // Levels (main/UISelectLevelNavigation.cpp)

    /// Selects the player's highest level and its page.
    void initBefore();
    /// On the way back from another screen: tasks, a new stage, and on to the next level or the same one.
    void playNext(float wait) override;
    void clickLevelButton(engine::Node* button);
    void openLotterLayer();
    engine::Button* getButtonWithLevel(int level) const override;
    /// A level button was pressed so lately that another press would be dropped.
    bool getIsClickDelayed() const { return m_fClickDelay > 0; }

    // Unlocks (main/UISelectLevelUnlocks.cpp)

    /// On arriving with a newly loaded save: the daily bonus if it is due, and the buttons that are open.
    void playShowDailyReward(float wait);
    /// Another look for a locked button than hiding it: greyed, and saying at which level it opens.
    void setButtonUnlockLanguage(engine::Button* button) const;

private:
    enum class NextGameStep
    {
        None,
        Retry,
        NextLevel,
    };

    /// A button that opens at a level, and where the code expects it to stand.
    struct Unlock
    {
        engine::Button* button = nullptr;
        int level = 0;
        engine::Vec2 place;
        engine::Vec2 titleOffset = kTitleOffset;
        /// Without one, the copy that is celebrated shows no title.
        const char* titleKey = nullptr;
    };

    static constexpr engine::Vec2 kHarvestTitleOffset{20, -68};

    // The screen
    bool initInfo();
    void initCounters();
    void initDebugButtons();
    void observeMessages();
    void addSnow();
    void upInfo(float elapsed);
    void upGameLanguage() override;
    void upUIPosition(const std::string& dialogName) override;
    void upGiftBtn();
    void upButtonsAndTitles();
    void setBarsTouchable(bool isTouchable);
    /// Opens a dialog as the map arrives, and makes the map ready once that is up.
    void openEntryDialog(float wait, std::function<tarv::UIDialog*()> create);

    // Levels
    void initMapInfo();
    void initAvatar();
    void scrollToCurrentLevel();
    engine::Vec2 standingPoint(const engine::Node* button) const;
    void setSelectNode(const engine::Node* button);
    void hopTo(engine::Node* button);
    void handLevelButton(engine::Node* button);
    void openLevel(engine::Node* button);
    void pressLevel(int level);
    bool queueTaskDialog(float wait);
    void celebrateNewStage();
    void takeNextGameStep();

    // The harvest (main/UISelectLevelHarvest.cpp)
    void upHarvestTime();
    void setHarvesTime();
    void setFramImageByTime(double secondsLeft);
    void upHarvestTitle();
    void upHarvestInfo();
    void showHarvestParticles(bool isShown);
    void clickHarvest();
    void harvestFarm();
    void playHarvestAnimation();

    // Unlocks
    std::array<Unlock, 6> getUnlocks() const;
    void upUIButtonInfo();
    void playUIAnimation(const Unlock& unlock);
    void finishUnlock(engine::Button* button);
    void resumeNextGame();
    engine::Button* getCopyUIButton(const Unlock& unlock) const;
    void playRewardTeacher();
    void removeClipNode();

    bool m_bIsFromNext = false;
    engine::Node* m_pAnimationLayer = nullptr;
    engine::Button* m_pButtonHarvest = nullptr;
    engine::Button* m_pButtonLibra = nullptr;

    engine::ListView* m_pListView = nullptr;
    SetLevel* m_pSetLevel = nullptr;
    engine::Node* m_pSelectSprite = nullptr;
    bool m_bIsCanHandleNextGame = false;
    NextGameStep m_eNextGameStep = NextGameStep::None;
    float m_fClickDelay = 0;

    bool m_bIsHarvestCounting = true;
    int m_nFramImageIndex = -1;
    engine::Node* m_pHarvestParticles = nullptr;
    float m_fHarvestTitleY = 0;

    /// An unlock animation or the harvest tutorial is running.
    bool m_bIsPlayUIAnimation = false;
    engine::Node* m_pClipNode = nullptr;
    engine::Node* m_pArrowSprite = nullptr;
};
