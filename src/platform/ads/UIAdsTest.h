#pragma once

#include "framework/screen/UIDialog.h"

namespace engine {
class Text;
} // namespace engine

/// A dialog of debug builds for trying rewarded videos by hand. Show it without a shade: it has its own.
class UIAdsTest : public tarv::UIDialog
{
public:
    static UIAdsTest* create() { return engine::makeInitialized<UIAdsTest>(); }

    bool init();
    std::string getClassName() const override { return "UIAdsTest"; }

    void enterStage() override;
    void leaveStage() override;
    void update(float elapsed) override;
    void keyOnRelease(tarv::KEY_CODE key) override;

    /// An ad network's name; empty for a number that has none.
    static std::string getPlatForm(int network);

private:
    using Click = void (UIAdsTest::*)(engine::Widget* sender);

    void addSection(const std::string& name, const std::string& title, float y, Click onClick);
    void showToast(const std::string& text);
    void onWatchVedioResult(void* object);
    void clickRewardButton(engine::Widget* sender);
    void clickNativeButton(engine::Widget* sender);
    void clickCloseButton();

    engine::Widget* m_pPanel = nullptr;
    engine::Text* m_pMessageText = nullptr;
    std::string m_sMessage;
    std::string m_sShownMessage;
};
