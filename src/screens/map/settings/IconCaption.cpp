/*
 * Puts an icon and a caption on a button's emptied title. attach() builds the pair once; arrange()
 * has to run again after each change of the caption, because it works from the measured width.
 */
#include "screens/map/settings/IconCaption.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kGap = 10;
constexpr float kMargin = 22;

} // namespace

void IconCaption::attach(Button* button, const std::string& frame, std::optional<Size> iconSize)
{
    if (!button)
        return;
    m_pIcon = make<ImageView>(Picture::frame(frame));
    if (iconSize)
        m_pIcon->setSize(*iconSize);
    m_pCaption = make<Text>();
    m_pCaption->setName("Label_Caption");
    // Leaves room for the icon, the gap and both margins: a button 250 wide with an icon of 60
    // gives 250 - 60 - 10 - 44 = 136. A later change of the button's size does not alter it.
    m_pCaption->renderer()->setMaxWidth(button->size().width - m_pIcon->size().width - kGap - 2 * kMargin);

    button->setTitle({});
    button->title()->setPosition(button->size().center());
    button->title()->addChild(m_pIcon);
    button->title()->addChild(m_pCaption);
}

void IconCaption::arrange(float lift) const
{
    // Still null if attach() got no button; the caption is null then too.
    if (!m_pIcon)
        return;
    // With an icon of 60 and a caption of 100, the centres lie at -55 and 35, so the pair reaches
    // from -85 to 85.
    m_pIcon->setPosition(-(m_pCaption->size().width + kGap) / 2, lift);
    m_pCaption->setPosition((m_pIcon->size().width + kGap) / 2, lift);
}
