#pragma once

#include "engine/text/BitmapLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a character-map label and is as large as that.
class AtlasText : public Widget
{
public:
    /// The cell is in nominal image pixels, as in a layout.
    AtlasText(std::string_view text, const std::string& image, Size cell, char first);
    explicit AtlasText(BitmapLabel* label);

    BitmapLabel* renderer() override { return m_label; }

    const std::string& text() const { return m_label->text(); }
    void setText(std::string_view text) { m_label->setText(text); }

    /// The text alone decides the size.
    void setSize(Size) override {}

protected:
    Widget* cloneContent() const override;

private:
    BitmapLabel* m_label;
};

} // namespace engine
