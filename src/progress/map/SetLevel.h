#pragma once

#include "engine/base/Ref.h"
#include "progress/map/FarmInfo.h"

#include <vector>

namespace engine {
class CustomImageView;
class Layer;
class Node;
class Widget;
} // namespace engine

class UISelectLevel;

/// One page, or scene, of the level map: ten backgrounds in a row, the farms with their crops, a button for each level,
/// the lottery's gift box and the buttons that turn the page. The layout file is only a template for where they go.
class SetLevel final
{
public:
    SetLevel(const int& scene, const int& startLevel);
    SetLevel(const SetLevel&) = delete;
    SetLevel& operator=(const SetLevel&) = delete;
    ~SetLevel();

    // Levels, scenes and farms (SetLevel.cpp)

    /// The scene of a level, and how many of that scene's farms count as finished there. Always true.
    static bool getInfosWithLevel(int level, int& scene, int& farmStage);
    /// The finished farms of the whole map.
    static int getActiveFarmCount(int level);
    /// Whether reaching this level has just completed a scene, or a farm of this page.
    bool getIsCompleteFramLevel(int level) const;
    /// Whether the page's first farm is finished at this level.
    bool getIsHavaFram(int level) const;
    const int& getStartLevel() const { return m_nStartLevel; }
    /// One past the page's last level.
    const int& getEndLevel() const { return m_nEndLevel; }

    // Building (SetLevelBuilding.cpp)

    /// Builds the page if that has not been done.
    engine::Widget* getWidget();
    void initWidget();
    void initInfo(engine::Node* layoutRoot);
    void upGameLanguage();

    // Level buttons and the gift box (SetLevelButtons.cpp)

    /// Names the screen that hears of clicks, and brings every level button up to date with the player's record.
    void setUISelectLevel(UISelectLevel* owner);
    void initButton(engine::Button* button, int level);
    void clickButton(engine::Widget* sender);
    /// Leaves locked levels and the page-turning buttons alone.
    void setCanTouch(bool canTouch);
    /// Null for a level of another page. A button's user number is its level.
    engine::Button* getButtonWithLevel(int level) const;
    void upGiftButton(int level);
    /// Moves the gift on to its next level, takes off the lid and has the owner open the lottery.
    void openGiftAnimation(engine::Node* button);

    // Crops (SetLevelHarvest.cpp)

    /// Shows the finished farms at a growth of 0 to 2, and seedlings on the farm in play.
    void setFarmImage(const int& growth);
    /// Flies the produce of every finished farm of the map to a point of the layer. Returns the seconds until the
    /// first piece arrives, or -1 if there is none.
    float playHarvestAnimation(engine::Vec2 target, engine::Node* layer);

private:
    static constexpr int kFarmsPerScene = 10;

    /// The player's highest level; with the switch that opens all levels, one beyond every level.
    static int reachedLevel();

    void addBackgrounds();
    void addFarm(engine::Node* panel, const engine::Node* layoutRoot, int& cropOrder);
    void addLevelButton(FarmInfo& farm, engine::Vec2 position, int z);
    void addCrop(FarmInfo& farm, const engine::CustomImageView& pattern, engine::Vec2 position);
    void addSceneButtons();
    engine::Button* addSceneButton(const char* frame, engine::Vec2 position, int direction);
    void turnPage(int direction) const;
    std::string backgroundFile(int number) const;
    std::string cropSheet(int number) const;

    void showStars(const engine::Button& button, int level);
    engine::Node* giftBox() const;
    engine::Node* addGiftBox();

    std::vector<FarmInfo> m_farms;
    int m_nScene;
    int m_nStartLevel;
    int m_nEndLevel;
    engine::Ref<engine::Widget> m_pRootWidget;
    engine::Layer* m_pCropLayer = nullptr;
    engine::Layer* m_pButtonLayer = nullptr;
    UISelectLevel* m_pOwner = nullptr;
    engine::Button* m_pButtonBefore = nullptr;
    engine::Button* m_pArrowBefore = nullptr;
    engine::Button* m_pButtonAfter = nullptr;
    engine::Button* m_pArrowAfter = nullptr;
};
