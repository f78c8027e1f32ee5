#pragma once

#include "progress/player/LibraGiftReward.h"
#include "screens/common/GameDialog.h"

/// The three items of a balance-mode gift box. Unless it is a preview they are credited as it is made, and a second
/// time for a video.
class UILibraGiftReward : public GameDialog
{
public:
    static UILibraGiftReward* create(bool previewOnly, const LibraGiftReward& gift)
    {
        return engine::makeInitialized<UILibraGiftReward>(previewOnly, gift);
    }

    bool init(bool previewOnly, const LibraGiftReward& gift);
    std::string getClassName() const override { return "UILibraGiftReward"; }
    void leaveStage() override;

private:
    void onBack() override {}

    bool initInfo(bool previewOnly);
    bool initItems();
    void initAdsButton();
    void showChoice(bool isShown);

    void savaReward() const;
    void askForVideo();
    void playVedioComplete(const void* object);
    void stopWaitingForVideo();
    void getReward();

    LibraGiftReward m_cLibraGiftReward;
    engine::Button* m_pButtonClaim = nullptr;
    engine::Button* m_pButtonAds = nullptr;
    std::array<engine::Widget*, 3> m_arrayPropImages{};
};
