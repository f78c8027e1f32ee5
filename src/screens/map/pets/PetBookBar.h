#pragma once

#include "engine/ui/Panel.h"
#include "framework/helpers/UITools.h"

#include <map>

/// The player's coins, props and lives, which slide in over the pet book while a reward flies to them.
class PetBookBar : public engine::Panel
{
public:
    /// It takes its height from the template's bar, and copies of what that holds as its backdrop.
    explicit PetBookBar(const engine::Widget& model);

    /// Slides in and stays for that long; if it is in already, the time starts again.
    void showPanelTop(float seconds);
    void update(float elapsed) override;

    engine::Text* label(UITools::AddType type) const { return m_mapCounters.at(type).label; }
    /// Where rewards of that kind land once the bar is in, in the space of the bar's parent.
    engine::Rect landingArea(UITools::AddType type) const;

private:
    struct Counter
    {
        engine::Widget* icon;
        engine::Text* label;
    };

    engine::Widget* addPicture(const char* frame, float left, int z);
    engine::Text* addLabel(const char* name, const std::string& text, float x);
    /// These two return the right edge that the next counter keeps its distance from.
    float addCoins();
    float addStock(UITools::AddType type, const char* frame, const char* labelName, float left);
    engine::Vec2 shownPlace() const;

    std::map<UITools::AddType, Counter> m_mapCounters;
    float m_fTimeLeft = 0;
};
