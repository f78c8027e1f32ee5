/*
 * Builds a modal panel from a layout and turns button clicks, the back key and direct calls into
 * one answer. All of them meet in `answer`, which takes the overlay down before it tells the
 * caller. Touches reach the sheet's listener, which passes them to one button at a time and only
 * after the opening animation has set `m_takesTouches`. Keys do not wait for that.
 */
#include "desktop/host/Sheet.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Color kShade{0, 0, 0, 170};
// Also long enough that the second half of a double click presses nothing.
constexpr float kOpeningSeconds = 0.3f;

} // namespace

Sheet* Sheet::open(const std::string& layout, Respond respond)
{
    auto* sheet = make<Sheet>(layout, std::move(respond));
    stage().addOverlay(sheet);
    // Here the caller's function runs before `open` has returned.
    if (!sheet->m_layout)
        sheet->answer(false);
    return sheet;
}

// The buttons are looked up in `m_layout`, so that member must stay declared ahead of them in the
// class.
Sheet::Sheet(const std::string& layout, Respond respond)
    : m_respond(std::move(respond)), m_layout(loadLayout(layout)),
      m_yes(findOptionalWidget<Button>(m_layout, "Button_Yes")), m_no(findOptionalWidget<Button>(m_layout, "Button_No"))
{
    if (!m_layout)
        return;

    setName(m_layout->name());
    showLayout();
    bind(m_yes, true);
    bind(m_no, false);
    setTouchListener([this](TouchPhase phase, const Touches& touches) { onTouch(phase, touches.front()); });
    setKeyListener([this](KeyPhase phase, Key key) {
        if (phase == KeyPhase::Released && (key == Key::Back || key == Key::Escape))
            answer(false);
    });
}

void Sheet::setText(std::string_view label, const std::string& text)
{
    // A label that the layout lacks is skipped.
    if (auto* widget = findWidget<Text>(m_layout, label))
        widget->setText(text);
}

void Sheet::setTitles(const std::string& yes, const std::string& no)
{
    for (const auto& [button, title] : {std::pair{m_yes, yes}, std::pair{m_no, no}}) {
        if (!button)
            continue;
        button->setTitle(title);
        button->setVisible(!title.empty());
        // Moves both buttons when either title is empty, which is harmless for the hidden one. In
        // a parent 400 wide, the remaining button goes to x 200.
        if (yes.empty() || no.empty())
            button->setX(button->parent()->size().width / 2);
    }
}

void Sheet::answer(bool yes)
{
    // Sets the flag before anything else, so a second answer, even one given from within
    // `m_respond`, does nothing.
    if (std::exchange(m_answered, true))
        return;

    stage().removeOverlay(this);
    if (m_respond)
        m_respond(yes);
}

void Sheet::showLayout()
{
    addChild(make<ColorLayer>(kShade));
    addChild(m_layout);
    m_layout->setAnchor({0.5f, 0.5f});
    m_layout->setPosition(view().windowSize().center());
    m_layout->setScale(0.85f);
    // The panel grows from 85 percent to full size, and only then are touches accepted.
    m_layout->run(sequence(easeSineOut(scaleTo(kOpeningSeconds, 1)), call([this] { m_takesTouches = true; })));
}

void Sheet::bind(Button* button, bool yes)
{
    if (button) {
        button->setZoomsOnPress(true);
        button->setOnClick([this, yes] { answer(yes); });
    }
}

void Sheet::onTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        // The first button to accept the touch holds it until it ends or is cancelled; `m_held`
        // keeps the other from joining in.
        for (Button* button : {m_yes, m_no})
            if (m_takesTouches && !m_held && button && button->touchBegan(touch))
                m_held = button;
    } else if (!m_held) {
        return;
    } else if (phase == TouchPhase::Moved) {
        m_held->touchMoved(touch);
    } else if (phase == TouchPhase::Ended) {
        // The hold is cleared before the button hears of the end, since a click may answer the
        // sheet and take it down.
        std::exchange(m_held, nullptr)->touchEnded(touch);
    } else {
        std::exchange(m_held, nullptr)->touchCancelled(touch);
    }
}

} // namespace desktop
