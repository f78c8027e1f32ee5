#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// How the game's units relate to the pixels of the frame it is shown in.
///
/// The design width fills the reference size's width, and that factor serves both axes. A frame wider than the
/// reference size shows more units; the visible area is always centred on the window.
class View
{
public:
    const std::string& title() const { return m_title; }
    void setTitle(std::string_view title) { m_title = title; }

    /// In pixels. Set by the host before launch.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// In pixels; the frame size unless set.
    Size referenceSize() const { return m_referenceSize == Size{} ? m_frameSize : m_referenceSize; }
    void setReferenceSize(Size pixels) { m_referenceSize = pixels; }
    /// In units, as asked for; one unit is one pixel unless set.
    Size designSize() const { return m_designSize == Size{} ? referenceSize() : m_designSize; }
    void setDesignSize(Size units) { m_designSize = units; }

    /// Nominal image pixels per unit.
    float contentScale() const { return m_contentScale; }
    void setContentScale(float scale) { m_contentScale = scale; }

    /// The design size, widened as much as the frame is wider than the reference size.
    Size windowSize() const;
    float pixelsPerUnit() const { return m_frameSize.width / windowSize().width; }
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return windowSize().center() - visibleSize().center(); }
    Rect visibleRect() const { return {visibleOrigin(), visibleSize()}; }

    /// Between world space and frame pixels, which count from the top left.
    Vec2 toWorld(Vec2 pixel) const;
    Vec2 toPixel(Vec2 world) const;

private:
    std::string m_title;
    Size m_frameSize{1280, 720};
    Size m_referenceSize;
    Size m_designSize;
    float m_contentScale = 1;
};

View& view();

} // namespace engine
