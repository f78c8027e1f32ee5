#pragma once

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"

namespace tarv {

/// Shows its children only within a rectangle that starts at its origin.
class ClipWindow : public engine::ClippingNode
{
public:
    ClipWindow() { setStencil(m_pPane); }

    void setOpening(engine::Size size)
    {
        m_pPane->clear();
        m_pPane->fillRect({{}, size}, engine::kBlack);
    }

private:
    engine::DrawNode* m_pPane = engine::make<engine::DrawNode>();
};

} // namespace tarv
