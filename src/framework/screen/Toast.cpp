/*
 * Shows a text over a backing sized to fit it, and fades both together. The caller repeats the
 * call each frame, and the tagged action tells whether a fade is already under way.
 */
#include "framework/screen/Toast.h"

#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace tarv {
namespace {

constexpr int kFadeTag = 100;
constexpr Color kBackingColor{0, 0, 0, 68};
constexpr float kBackingMargin = 1.1f;

} // namespace

Toast::Toast(const Rect& area)
    : m_pLabel(make<TextLabel>("", TextStyle{.bold = true, .box = {0.75f * area.size.width, area.size.height}})),
      m_pBacking(make<ColorLayer>(kBackingColor))
{
    setPosition(area.origin);
    setCascadesOpacity(true);

    m_pBacking->setName("UIScene_Toast_BG");
    m_pBacking->setPlacedByAnchor(true);
    m_pBacking->setPosition(area.center());
    addChild(m_pBacking, 1);

    m_pLabel->setName("UIScene_Toast");
    m_pLabel->setPosition(area.center());
    addChild(m_pLabel, 2);
}

void Toast::keepShowing(const std::string& text, float fontSize)
{
    m_pLabel->setFontSize(fontSize);
    m_pLabel->setText(text);
    // The width is estimated from the count, not measured. A count of 10 at font size 20 gives 100
    // by 40, and the margin makes it 110 by 44.
    const auto bytes = static_cast<float>(StringTools::getStringCount(text));
    m_pBacking->setSize(Size{bytes * fontSize * 0.5f, 2 * fontSize} * kBackingMargin);

    setVisible(true);
    // Restarting the fade on each call would hold the notice at opacity 0. One run lasts 0.3 + 1.5
    // + 0.2 = 2 seconds.
    if (actionByTag(kFadeTag))
        return;
    setOpacity(0);
    run(sequence(fadeIn(0.3f), delay(1.5f), fadeOut(0.2f)), kFadeTag);
}

} // namespace tarv
