#pragma once

namespace engine {

class ProgramState;

enum class LabelEffect
{
    Normal = 0,
    Outline = 1,
    Shadow = 2,
    Glow = 3
};

/// Supplies the programs that a text label draws with in place of the engine's own.
///
/// Such a program gets a glyph's coverage in the red and alpha of its sample, the colours "u_textColor" and
/// "u_effectColor", and "u_effectType" (0 for the letters, 2 for what lies behind them). Its colours, in and out, have
/// straight alpha.
class LabelProgramProvider
{
public:
    virtual ~LabelProgramProvider() = default;

    /// Asked with `Outline` for an outlined label and `Normal` for any other; glyphs come from an alpha atlas.
    virtual ProgramState* getCostomProgramState(LabelEffect effect, bool distanceField, bool alphaAtlas,
                                                bool shadow) = 0;
};

} // namespace engine
