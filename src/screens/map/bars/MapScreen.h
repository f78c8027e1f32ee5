#pragma once

#include "framework/screen/UILayer.h"
#include "screens/common/CurrencyCounter.h"
#include "screens/common/GameDialog.h"

namespace engine {
class ImageView;
}

/// What the main map and the balance map share: the top and bottom bars with their counters, buttons and badges, the
/// avatar's picture and the music. The bars' layouts are composed in content/sources/screens/map/bars.js.
class MapScreen : public tarv::UILayer
{
public:
    /// Starts the music and the observers that both maps have; leaving stops every observer of the map.
    void enterStage() override;
    void leaveStage() override;

    /// The scene switcher calls it as the map opens: on to the next level or the same one, or just get ready.
    virtual void playNext(float wait) = 0;
    /// Whether the bars answer.
    bool getIsInitComplete() const { return m_bIsInitComplete; }
    /// Null for a level that the map does not show at present.
    virtual engine::Button* getButtonWithLevel(int level) const = 0;

protected:
    /// From the middle of a button to the sign that its title stands on.
    static constexpr engine::Vec2 kTitleOffset{0, -68};
    static constexpr engine::Vec2 kTaskTitleOffset{5, -64};
    static constexpr engine::Vec2 kFreeTitleOffset{0, -64};

    // The bars (MapScreen.cpp)

    /// Adds the layout and binds what both maps' bars have, but for the slot and diamond buttons, whose actions differ.
    /// The buttons that must be unlocked are hidden. False if the layout or one of those widgets is missing.
    bool initBars(const std::string& layout, int z);
    /// Binds a button to something that happens only while the map is ready and no dialog is shown.
    void bindGuarded(engine::Button* button, std::function<void()> action);
    std::function<void()> guarded(std::function<void()> action) const;
    /// While the map is ready, no dialog is shown and it has not been left: what it has started, such as the avatar's
    /// hop, still runs in the frame in which the next screen opens, and must open nothing over that.
    bool getIsCanClick() const;
    /// Opens a dialog while the bars zoom out of its way.
    void openMapDialog(tarv::UIDialog* dialog) const { openDialog(dialog, m_pRootWidget); }
    static void setButtonState(engine::Button* button, bool isOpen);
    static void outlineTitle(engine::Button* button);
    static void moveTitle(engine::Button* button, engine::Vec2 offset);

    /// Observes a message until the map leaves the stage.
    void observe(const char* message, std::function<void(void* object)> handler);
    virtual void upGameLanguage();
    /// A dialog has finished closing.
    virtual void upUIPosition(const std::string& dialogName) = 0;
    void upUserCoin(const void* object);
    void upUserDiamond(const void* object);
    void upImageHead();

    // Badges (MapScreenBadges.cpp)

    /// Refreshes all four.
    void upBadges();
    void upTaskButton();
    void upFreeButton();
    void upPetButton();
    void upSlotMachineButton();
    static void showBadge(engine::Button* button, bool isShown);

    engine::Widget* m_pRootWidget = nullptr;
    engine::Button* m_pButtonSeting = nullptr;
    engine::Widget* m_pImageCoinBg = nullptr;
    engine::Widget* m_pImageCoin = nullptr;
    engine::Text* m_pLabelCoin = nullptr;
    engine::Button* m_pButtonBuyCoin = nullptr;
    engine::Text* m_pLabelDiamond = nullptr;
    engine::Button* m_pButtonBuyDiamond = nullptr;
    engine::Button* m_pButtonPets = nullptr;
    engine::Button* m_pButtonTask = nullptr;
    engine::Button* m_pButtonFree = nullptr;
    engine::Button* m_pButtonSlot = nullptr;
    engine::Button* m_pButtonMoreGame = nullptr;
    /// Each map makes it, attaches the counters in its own manner, and advances them.
    engine::ImageView* m_pImageHead = nullptr;
    CurrencyCounter m_cCoins;
    CurrencyCounter m_cDiamonds;
    bool m_bIsInitComplete = false;

private:
    bool findBarWidgets();
    void bindBarButtons();
    void placeTitles();

    float m_fFreeTitleY = 0;
    float m_fTaskTitleY = 0;
};
