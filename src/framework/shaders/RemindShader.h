#pragma once

#include "framework/shaders/RenderShader.h"

namespace tarv {

/// An afterimage: captures the nodes handed to it every third frame, and shows the last captures, the oldest faintest.
class RemindShader : public RenderShader
{
public:
    static RemindShader* create(unsigned captures = 5);

    explicit RemindShader(unsigned captures) : m_arrayRing(captures) {}

    bool init() override;

protected:
    void draw(engine::Renderer& renderer) override;
    void onBegin() override;
    void Render(engine::Renderer& renderer) override;
    void CreateFrameBuffer() override;

private:
    /// Null where there is no capture yet, so that an idle afterimage takes no graphics memory.
    std::vector<engine::Ref<engine::Texture>> m_arrayRing;
    /// The oldest capture, which the next one replaces.
    std::size_t m_nRingPosition = 0;
    int m_nFramesSinceCapture = 0;
};

} // namespace tarv
