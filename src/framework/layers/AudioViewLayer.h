#pragma once

#include "framework/screen/UILayer.h"

namespace tarv {

/// The base of a screen that has the Java layer play a video. A video that still runs when the screen goes is skipped.
class AudioViewLayer : public UILayer
{
public:
    ~AudioViewLayer() override;

    bool init();

    virtual void playAudio(const std::string& path);
    virtual void playNetAudio(const std::string& address);

    void update(float elapsed) override;

protected:
    /// Runs once.
    virtual void onVideoFinished() = 0;

private:
    bool m_bIsFinished = false;
};

} // namespace tarv
