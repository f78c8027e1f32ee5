#pragma once

#include "screens/common/GameDialog.h"

namespace engine {
class LoadingBar;
}

/// Free rewards for videos. Each video watched opens a coin pick and counts towards the day's two prizes, a life and
/// then a wild card; after those only a countdown to midnight shows. Posts "Msg_UpFreeButton" as it leaves.
class UIFree : public GameDialog
{
public:
    static UIFree* create() { return engine::makeInitialized<UIFree>(); }
    bool init();

    void enterStage() override;
    void leaveStage() override;

private:
    enum class Request
    {
        None,
        Claim,
        Watch,
        Close
    };

    void onBack() override {}

    bool initInfo();
    bool initPanelInfo();
    void letterWatchButton();
    void upPanelList1BtnInfo();

    /// A click only leaves a request, which the next frame carries out.
    void request(Request request);
    void upLoading(float elapsed);
    void claimPrize();
    void playVedioComplete(const void* result);

    engine::Widget* m_pPanelList1 = nullptr;
    engine::LoadingBar* m_pProgressBar = nullptr;
    engine::Widget* m_pImageLife = nullptr;
    engine::Widget* m_pImageWild = nullptr;
    engine::Button* m_pButtonWatch = nullptr;
    engine::Button* m_pButtonClaim = nullptr;
    /// The picture behind the countdown.
    engine::Widget* m_pImageNight = nullptr;
    engine::Text* m_pLabelCountdown = nullptr;
    Request m_eRequest = Request::None;
    float m_fCooldown = 0;
};
