#pragma once

#include "engine/text/Label.h"
#include "engine/text/LabelProgramProvider.h"
#include "engine/text/TextStyle.h"

#include <memory>

namespace engine {

class TextMesh;

/// A label in a TrueType font, which stays sharp at any scale. The text colour and the node's colour multiply.
/// Setting a value that it already has costs nothing.
class TextLabel : public Label
{
public:
    static constexpr float kDefaultOutline = -1;

    explicit TextLabel(std::string_view text = {}, TextStyle style = {});
    ~TextLabel() override;

    /// Names the font file that stands for every system font, and lends the characters that other fonts lack.
    static void setDefaultFont(const std::string& file);

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    void setFont(std::string_view font);
    void setFontSize(float size);
    void setTextColor(Color color);
    /// A negative width keeps the present outline's, or takes one that suits the font size.
    void setOutline(Color color, float width = kDefaultOutline);
    void setShadow(Color color = kBlack, Vec2 offset = {2, -2}, float blur = 0);
    void setGlow(Color color);
    void setBox(Size box);
    void setMaxWidth(float width);
    void setAlignment(AlignX x, AlignY y = AlignY::Center);

    /// Null returns to the engine's own program. The change shows in the next frame.
    void setProgramProvider(std::unique_ptr<LabelProgramProvider> provider);

    TextLabel* cloneLabel() const override;

protected:
    void draw(Renderer& renderer) override;

private:
    template <typename Value>
    void restyle(Value TextStyle::*field, const std::type_identity_t<Value>& value);
    Size arrangeGlyphs() override;
    ProgramState* providedProgram();

    TextStyle m_style;
    std::unique_ptr<TextMesh> m_mesh;
    std::unique_ptr<LabelProgramProvider> m_provider;
    Ref<ProgramState> m_programState;
};

} // namespace engine
