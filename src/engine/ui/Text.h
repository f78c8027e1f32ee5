#pragma once

#include "engine/text/TextLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a text label and is as large as that. `renderer()` has the rest of the label's settings.
class Text : public Widget
{
public:
    explicit Text(std::string_view text = {}, TextStyle style = {});
    Text(std::string_view text, std::string_view font, float fontSize);

    TextLabel* renderer() override { return m_label; }

    const std::string& text() const { return m_label->text(); }
    void setText(std::string_view text) { m_label->setText(text); }
    const TextStyle& style() const { return m_label->style(); }
    void setFont(std::string_view font) { m_label->setFont(font); }
    void setFontSize(float size) { m_label->setFontSize(size); }
    void setTextColor(Color color) { m_label->setTextColor(color); }
    void setOutline(Color color, float width = TextLabel::kDefaultOutline) { m_label->setOutline(color, width); }
    void setShadow(Color color = kBlack, Vec2 offset = {2, -2}, float blur = 0)
    {
        m_label->setShadow(color, offset, blur);
    }
    void setGlow(Color color) { m_label->setGlow(color); }
    void setAlignment(AlignX x, AlignY y = AlignY::Center) { m_label->setAlignment(x, y); }

    /// Gives the text a box to wrap and fit in; an empty size lets the widget follow its text again.
    void setSize(Size size) override { m_label->setBox(size); }

protected:
    Widget* cloneContent() const override;

private:
    TextLabel* m_label;
};

} // namespace engine
