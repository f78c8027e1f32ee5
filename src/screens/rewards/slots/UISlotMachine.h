#pragma once

#include "board/data/CommonData.h"
#include "framework/screen/UILayer.h"
#include "screens/common/CurrencyCounter.h"
#include "screens/rewards/slots/SlotInfo.h"

#include <array>

namespace engine {
class Sprite;
}
namespace tarv {
class MyColumn;
class MyScroller;
} // namespace tarv

/// The slot machine: diamonds buy a spin of three reels, and a row whose first two reels agree pays their prize.
/// A spin is decided, paid and saved as it starts; the reels and the prizes' flight only show it.
class UISlotMachine : public tarv::UILayer
{
public:
    /// The map that Close leads back to.
    enum class FROM_SCENE
    {
        MainMap = 0,
        LibraMap = 1,
    };

    static constexpr std::size_t kReels = 3;
    static constexpr std::size_t kRows = 3;

    static UISlotMachine* create(FROM_SCENE from) { return engine::makeInitialized<UISlotMachine>(from); }

    UISlotMachine();
    ~UISlotMachine() override;

    bool init(FROM_SCENE from);
    std::string getClassName() const override { return "UISlotMachine"; }

    void enterStage() override;
    void leaveStage() override;
    void update(float elapsed) override;

private:
    enum class BtnType
    {
        Idle,
        Begin,
        Spinning,
        Stopping,
        Paying,
    };

    using Prizes = std::vector<SlotInfo>;
    using ReelMove = void (*)(tarv::MyColumn* column, int place, unsigned stop);

    static constexpr const char* kSpinTitle = "Spin";
    static constexpr const char* kStopTitle = "Stop";
    static constexpr float kDimmed = 0.5f;

    // The screen (UISlotMachine.cpp)

    engine::Sprite* addBackground();
    void fitToWindow(engine::Size background);
    void startLights();
    void initInfo();
    void initTopBar();
    void initReels();
    void initControls();
    void upInfo();
    void setButtonCanClick(bool canClick, bool dim);
    void upUserCoin(const void* object);
    void upUserDiamond(const void* object);
    void playBuyDiamondAnimate(const void* object);
    void clickClose() const;

    // Prizes and payment (UISlotMachineRules.cpp)

    void initPrizes();
    void orderReel(std::size_t reel);
    void drawStops();
    int getSpinCost() const { return m_nSpinBaseCost * m_nBet; }
    int getSpinCoins() const { return m_nSpinCoin * m_nBet; }
    const SlotInfo& getShownPrize(std::size_t reel, std::size_t row) const;
    Prizes getWinningRows() const;
    void handReward() const;

    // The course of a spin (UISlotMachineSpin.cpp)

    void clickBet();
    void clickSpin();
    void changleState(BtnType state);
    void upSlotStateDate();
    void reSetState();
    void handleBeginPlay();
    void moveReels(ReelMove move) const;
    void offerStop();
    void handleStopPlay();

    // Showing the result (UISlotMachineResult.cpp)

    void playRewardAnimation(float wait);
    void playAnimation(const Prizes& rows);
    void showWinningRows(const Prizes& rows);
    engine::Rect getSpotOf(const engine::Node* node) const;
    void hideLines();
    void finishSpin();

    engine::Widget* m_pRoot = nullptr;
    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pBuyCoinButton = nullptr;
    engine::Button* m_pBuyDiamondButton = nullptr;
    engine::Button* m_pSpinButton = nullptr;
    engine::Button* m_pBetButton = nullptr;
    engine::Text* m_pBetText = nullptr;
    engine::Widget* m_pGetCoinImage = nullptr;
    tarv::MyScroller* m_pScroller = nullptr;
    std::array<engine::Widget*, kRows> m_arrayLines{};
    CurrencyCounter m_cCoins;
    CurrencyCounter m_cDiamonds;

    FROM_SCENE m_eFromScene = FROM_SCENE::MainMap;
    BtnType m_eSlotState = BtnType::Idle;
    BtnType m_eNextState = BtnType::Idle;
    Prizes m_arraySlotInfos;
    std::array<Prizes, kReels> m_arrayColumSlotInfos;
    /// The item in each reel's bottom row when the spin has ended.
    std::array<unsigned, kReels> m_arrayStopIndex{};
    int m_nBet = 1;
    int m_nMaxBet = 3;
    int m_nSpinBaseCost = CommonData::m_nUseSlotBaseCount;
    /// What every spin pays for each unit of the bet, win or not.
    int m_nSpinCoin = 0;
};
