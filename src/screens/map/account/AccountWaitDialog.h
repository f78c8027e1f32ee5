#pragma once

#include "framework/screen/UIDialog.h"

namespace engine {
class Text;
}

/// What signing in and signing out share: a request to the platform, and a prompt with running dots until it has been
/// answered or the game's patience is at an end. It cannot be cancelled.
class AccountWaitDialog : public tarv::UIDialog
{
public:
    void enterStage() override;

protected:
    bool init(std::string_view name, float requestDelay, std::function<void()> request);

    virtual bool getIsAnswered() const = 0;
    /// Acts on how things stand, answered or not.
    virtual void finish() = 0;
    /// Starts over with the current user's save.
    void reloadGame() const;

private:
    void addPrompt();
    void upLoading();

    engine::Text* m_pLabelPrompt = nullptr;
    int m_nReleaseScene = -1;
    std::string m_sPrompt;
    int m_nDotCount = 0;
    bool m_bIsTimedOut = false;
};
