/*
 * Keeps one frame per state and shows the one that fits. Sprite and title hang on one inner node,
 * which is scaled for the press zoom. A change of picture or state goes through showState(), and
 * arrangeParts() moves the title and limits its width.
 */
#include "engine/ui/Button.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/NineSliceSprite.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {
namespace {

constexpr float kPressZoom = 1.08f;
constexpr float kZoomTime = 0.05f;
/// Of the button's width.
constexpr float kTitleShare = 0.86f;

} // namespace

Button::Button(const Picture& normal, const Picture& pressed, const Picture& disabled)
    : m_face(make<Node>()), m_title(make<TextLabel>())
{
    m_title->setCascadesOpacity(true);
    m_face->setAnchor(kCenter);
    m_face->setCascadesOpacity(true);
    m_face->setCascadesColor(true);
    m_face->addChild(sprite());
    m_face->addChild(m_title);
    addPart(m_face);

    setTouchEnabled(true);
    setPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

Button::~Button() = default;

void Button::setPicture(const Picture& normal)
{
    loadPicture(m_normal, normal);
}

void Button::setPressedPicture(const Picture& picture)
{
    loadPicture(m_whenPressed, picture);
}

void Button::setDisabledPicture(const Picture& picture)
{
    loadPicture(m_whenDisabled, picture);
}

void Button::loadPicture(Ref<SpriteFrame>& frame, const Picture& picture)
{
    // A name that finds no frame leaves the earlier picture in place; an empty name clears it.
    if (SpriteFrame* found = findFrame(picture); found || picture.name.empty())
        frame = found;
    // Only the normal picture decides the size.
    showFrame(m_normal);
    showState();
}

void Button::showState()
{
    SpriteFrame* special = !isEnabled() ? m_whenDisabled.get() : isPressed() ? m_whenPressed.get() : nullptr;
    sprite()->setFrame(special ? special : m_normal.get());
}

void Button::stateChanged()
{
    showState();
    zoomTo(m_zoomsOnPress && isPressed() ? kPressZoom : 1);
}

void Button::zoomTo(float scale)
{
    // Drops a zoom still under way, so that a quick release does not fight with the press.
    m_face->stopAllActions();
    if (scale != m_face->scale())
        m_face->run(scaleTo(kZoomTime, scale));
}

void Button::arrangeParts()
{
    PictureWidget::arrangeParts();
    // Keeps the title's distance from the middle, so it must run while the face still has its old
    // size: at x 60 in a width of 100, the title moves to 110 in a width of 200.
    m_title->setPosition(m_title->position() + size().center() - m_face->size().center());
    m_face->setSize(size());
    m_face->setPosition(size().center());

    const float room = size().width * kTitleShare;
    // A title that still has the limit last given here gets the new one, as 86 becomes 172 when
    // the width goes from 100 to 200; another value counts as its own and stays.
    if (m_title->style().maxWidth == std::exchange(m_titleRoom, room))
        m_title->setMaxWidth(room);
}

void Button::setGlobalZ(float z)
{
    PictureWidget::setGlobalZ(z);
    sprite()->setGlobalZ(z);
    m_title->setGlobalZ(z);
}

Widget* Button::cloneContent() const
{
    auto* copy = make<Button>();
    copyPictureTo(*copy);
    copy->m_normal = m_normal;
    copy->m_whenPressed = m_whenPressed;
    copy->m_whenDisabled = m_whenDisabled;
    copy->m_zoomsOnPress = m_zoomsOnPress;
    copy->showState();
    copy->m_title->setStyle(m_title->style());
    copy->setTitle(m_title->text());
    copyTree(*m_title, *copy->m_title);
    return copy;
}

} // namespace engine
