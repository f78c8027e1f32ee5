#pragma once

#include "screens/map/balance/Glide.h"
#include "screens/map/balance/LibraStrip.h"
#include "screens/map/bars/MapScreen.h"

namespace engine {
class Sprite;
}

/// The map of the balance mode: stages on islands in the sky, with a gift on every fifth. Only five of its pages exist
/// at a time; the one that leaves at one end is dressed anew and comes back at the other.
class UILevelLibra : public MapScreen
{
public:
    static UILevelLibra* create() { return engine::makeInitialized<UILevelLibra>(); }

    bool init();
    std::string getClassName() const override { return "UILevelLibra"; }
    void enterStage() override;
    void update(float elapsed) override;
    void keyOnRelease(tarv::KEY_CODE key) override;

    /// Opens the map to the player once it is on show, and goes on to the stage that the last game asked for.
    void playNext(float wait) override;
    /// Null for a stage whose page is not live.
    engine::Button* getButtonWithLevel(int stage) const override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Flies coins from the gift box to the counter.
    void getGiftReward();

private:
    /// The page layer owns the nodes.
    struct LevelLibraInfo
    {
        engine::Sprite* m_pPageSprite = nullptr;
        std::array<engine::Button*, LibraStrip::kSlotsPerPage> m_arrayLevelButtons{};
    };

    static constexpr int kMarkerZ = 10;

    // The bars and the choice of a stage (UILevelLibra.cpp)
    bool initInfo();
    void initMarker();
    void upUIButtonInfo();
    void upUIPosition(const std::string& dialogName) override;
    static int getPlayableStage();
    static int getSelectedStage();
    /// Switches dragging and the level buttons on or off.
    void setTouchState(bool isOn);
    void clickLevelButton(engine::Button* button);
    void arriveAt(int stage);

    // Pages (UILevelLibraPages.cpp)
    void initStrips();
    LevelLibraInfo makePage();
    engine::Button* makeLevelButton();
    void upLevelSprite();
    void upButtonWithLevel(engine::Button* button, int stage) const;
    void upYunSprite();
    void placeInStrip(engine::Node* page, int index) const;
    engine::Vec2 getPlaceOnMap(const engine::Button* button) const;

    // Scrolling (UILevelLibraScrolling.cpp)
    bool getIsInView(const engine::Touch& touch) const;
    void handleLayerTouchMove(float distance);
    void recyclePages();

    // The gift box (UILevelLibraGift.cpp)
    void initGift();
    void upGiftWithLevel();
    void openGiftAnimation();

    engine::Rect m_rectView;
    engine::Node* m_pLevelLayer = nullptr;
    engine::Node* m_pYunLayer = nullptr;
    /// The lowest comes first in both.
    std::deque<LevelLibraInfo> m_dequeLevelLibraInfos;
    std::deque<engine::ImageView*> m_dequeYunSprites;
    int m_nFirstPageIndex = 0;
    int m_nFirstYunIndex = 0;
    Glide m_cGlide;

    /// The player's marker. Its user number is the stage it stands on.
    engine::ImageView* m_pSelectSprite = nullptr;
    engine::Button* m_pGiftButton = nullptr;
    engine::ImageView* m_pGiftTop = nullptr;
};
