#pragma once

#include "engine/scene/Node.h"

namespace engine {
class TextLabel;
}

namespace tarv {

/// A short notice on a dark backing that fades in and out.
class Toast : public engine::Node
{
public:
    explicit Toast(const engine::Rect& area);

    /// Called in every frame for which the notice is to show.
    void keepShowing(const std::string& text, float fontSize);

private:
    engine::TextLabel* m_pLabel;
    engine::Node* m_pBacking;
};

} // namespace tarv
