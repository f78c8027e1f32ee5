#pragma once

#include "cards/decorations/CardComponent.h"

/// The blue curtain: open for two turns, then closed for one, during which its card cannot be tapped.
class CurtainComponent : public CardComponent
{
public:
    void init(bool open) { m_nState = open ? kJustOpened : kClosed; }
    void initialize() override;
    /// Builds the picture if there is none.
    void upComponentSprite();

    bool getIsHostCanTouch() const override { return m_nState != kClosed; }
    bool getIsNextHostCanTouch() const override { return m_nState != kAboutToClose; }

    void showBackCardBg() override { hideComponent(); }
    void hideBackCardBg() override { showComponent(); }
    void loopCompleteHandle(float wait) override;
    void reverseLoopCompleteHandle() override;

protected:
    /// The name patterns of the two animations. The first and last closing frames are the pictures at rest.
    struct Frames
    {
        const char* closing;
        const char* opening;
    };

    virtual Frames getFrames() const { return {"bluex_%d.png", "blures_%d.png"}; }
    /// A turn closes the curtain, which starts to move after `wait`; and the undo of that.
    virtual void onClose(float /*wait*/) {}
    virtual void onCloseUndone() {}

private:
    static constexpr int kClosed = 0;
    static constexpr int kAboutToClose = 1;
    static constexpr int kJustOpened = 2;

    std::string getRestingFrame() const;
    void moveCurtain(float wait);

    /// The turns left before the curtain closes.
    int m_nState = kClosed;
};
