#pragma once

#include "framework/screen/UILayer.h"
#include "screens/map/account/SignInWatch.h"

namespace engine {
class LoadingBar;
class Text;
} // namespace engine

/// The first screen of a run. It brings the game up one step a frame, and then opens the main map. The percentage is
/// the number of the step, which is held back while the network time or the sign-in is awaited.
class UILoading : public tarv::UILayer
{
public:
    static UILoading* create() { return engine::makeInitialized<UILoading>(); }
    ~UILoading() override;
    bool init();

    std::string getClassName() const override { return "UILoading"; }
    void enterStage() override;
    void leaveStage() override;

private:
    void addBackground();
    void upLoading(float elapsed);
    bool getIsHeld(int step, float elapsed);
    void runStep(int step);
    void initProgress();
    void showProgress(int percent);
    void gotoMainGame();

    bool m_bIsLoadComplete = false;
    int m_nLoadingStep = -10;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pLabelProgress = nullptr;
    /// The main map, or in level-test mode the level browser.
    engine::Ref<tarv::UILayer> m_pSelectLevel;
    SignInWatch m_cSignIn;
    float m_fSignInWait = 0;
};
