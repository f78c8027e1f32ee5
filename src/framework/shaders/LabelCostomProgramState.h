#pragma once

#include "engine/text/LabelProgramProvider.h"
#include "framework/shaders/ColorSetting.h"

namespace tarv {

/// Gives a text label the programs that draw each of its modes through a colour setting.
class LabelCostomProgramState : public engine::LabelProgramProvider
{
public:
    explicit LabelCostomProgramState(const ColorSetting& setting) : m_cSetting(setting) {}

    engine::ProgramState* getCostomProgramState(engine::LabelEffect effect, bool distanceField, bool alphaAtlas,
                                                bool shadow) override;

private:
    ColorSetting m_cSetting;
};

} // namespace tarv
