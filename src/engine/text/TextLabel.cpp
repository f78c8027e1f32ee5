/*
 * Draws a styled text and lays it out again when the text or a style value changes. The style
 * setters lead to refresh, which reaches arrangeGlyphs and has the mesh take a new layout; no
 * quads are made at that point. When drawn, the mesh supplies runs for the present scale, and each
 * is painted and handed to the renderer in order, with the engine's own program or with one asked
 * of the provider on first use.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kEffectTypeLetters = 0;
constexpr int kEffectTypeBehind = 2;

/// Text is drawn smaller than the floor only in passing, as a dialog pops up; that is not worth glyphs of its own.
float pixelsPerUnitOf(const Matrix& world)
{
    // The root of the determinant is the mean scale of both axes: stretching by 2 and 0.5 gives 1.
    // The absolute value lets mirrored nodes count by their size.
    const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    return view().pixelsPerUnit() * (scale > 0.6f ? scale : 0.6f);
}

void paint(std::vector<Quad>& quads, Color color)
{
    // The first vertex speaks for the whole run, as a run is only ever painted in one colour. Runs
    // are kept between frames, so an unchanged colour costs one comparison. A run has at least one
    // quad, because TextMesh::add begins it just before adding its first.
    if (quads.front().front().color == color)
        return;
    for (Quad& quad : quads) {
        for (Vertex& vertex : quad)
            vertex.color = color;
    }
}

void setColors(ProgramState& state, const TextMesh::Run& run)
{
    state.setUniform("u_textColor", run.color);
    state.setUniform("u_effectColor", run.color);
    state.setUniform("u_effectType", run.isLetters ? kEffectTypeLetters : kEffectTypeBehind);
}

} // namespace

TextLabel::TextLabel(std::string_view text, TextStyle style)
    : Label(text), m_style(std::move(style)), m_mesh(std::make_unique<TextMesh>())
{
    // The base constructor cannot lay out the text, and refresh needs both m_style and m_mesh to
    // be there.
    refresh();
}

// Defined here because the unique_ptr needs the complete TextMesh, which the header only declares.
TextLabel::~TextLabel() = default;

void TextLabel::setDefaultFont(const std::string& file)
{
    Font::setDefault(file);
}

template <typename Value>
void TextLabel::restyle(Value TextStyle::*field, const std::type_identity_t<Value>& value)
{
    // Value is deduced from the field alone, so a plain Color or TextShadow converts to the
    // optional that the field holds.
    if (m_style.*field == value)
        return;
    m_style.*field = value;
    refresh();
}

void TextLabel::setStyle(const TextStyle& style)
{
    if (std::exchange(m_style, style) != style)
        refresh();
}

void TextLabel::setFont(std::string_view font)
{
    restyle(&TextStyle::font, std::string(font));
}

void TextLabel::setFontSize(float size)
{
    restyle(&TextStyle::fontSize, size);
}

void TextLabel::setTextColor(Color color)
{
    restyle(&TextStyle::color, color);
}

void TextLabel::setOutline(Color color, float width)
{
    // Without a present outline the negative width is stored as it is, and TextMesh replaces it
    // with 0.055 of the font size: 2.2 units at size 40.
    restyle(&TextStyle::outline, TextOutline{color, width < 0 && m_style.outline ? m_style.outline->width : width});
}

void TextLabel::setShadow(Color color, Vec2 offset, float blur)
{
    restyle(&TextStyle::shadow, TextShadow{color, offset, blur});
}

void TextLabel::setGlow(Color color)
{
    restyle(&TextStyle::glow, color);
}

void TextLabel::setBox(Size box)
{
    restyle(&TextStyle::box, box);
}

void TextLabel::setMaxWidth(float width)
{
    restyle(&TextStyle::maxWidth, width);
}

void TextLabel::setAlignment(AlignX x, AlignY y)
{
    restyle(&TextStyle::alignX, x);
    restyle(&TextStyle::alignY, y);
}

void TextLabel::setProgramProvider(std::unique_ptr<LabelProgramProvider> provider)
{
    m_provider = std::move(provider);
    m_programState = nullptr;
}

TextLabel* TextLabel::cloneLabel() const
{
    return make<TextLabel>(text(), m_style);
}

Size TextLabel::arrangeGlyphs()
{
    // The outline or shadow may have come or gone, and the provider's choice depends on both, so
    // it is asked again at the next draw.
    m_programState = nullptr;
    return m_mesh->layOut(text(), m_style);
}

ProgramState* TextLabel::providedProgram()
{
    // A provider that returns null is asked again at each draw, and the engine's own program is
    // used meanwhile.
    if (m_provider && !m_programState) {
        const bool outlined = m_style.outline.has_value();
        m_programState = m_provider->getCostomProgramState(outlined ? LabelEffect::Outline : LabelEffect::Normal, false,
                                                           true, m_style.shadow.has_value());
    }
    return m_programState;
}

void TextLabel::draw(Renderer& renderer)
{
    if (!renderer.isRecording() || text().empty())
        return;
    const Color front = displayedColor();
    // What lies behind the letters fades faster, or it would show through them and muddy their colour.
    const Color behind = front * kWhite.withAlpha(front.a);
    ProgramState* state = providedProgram();
    for (TextMesh::Run& run : m_mesh->runs(m_style, pixelsPerUnitOf(worldTransform()))) {
        const Color tint = run.isLetters ? front : behind;
        if (state)
            setColors(*state, run);
        // A provided program gets the run's colour through its uniforms, so the vertices carry
        // only the straight tint. Otherwise both colours are multiplied into the vertices and
        // premultiplied, and the blend mode below has to match.
        paint(run.quads, state ? tint : premultiplied(tint * run.color));
        renderer.drawQuads({run.texture, state, state ? Blend::Straight : Blend::Premultiplied}, run.quads,
                           worldTransform(), globalZ());
    }
}

} // namespace engine
