/*
 * Makes a bar of coin and stock counters that slides in from above the screen, stays for a given
 * time and slides out again. The constructor copies the model's widgets as a backdrop and lays the
 * counters out from left to right, keeping each icon and label by type in m_mapCounters.
 * showPanelTop sets m_fTimeLeft, and update counts it down and sends the bar away.
 */
#include "screens/map/pets/PetBookBar.h"

#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "screens/common/Goods.h"
#include "screens/common/ScreenKit.h"

using namespace engine;
using AddType = UITools::AddType;

namespace {

constexpr int kSlotZ = 1;
constexpr int kIconZ = 2;
constexpr int kLabelZ = 3;
constexpr float kSlideTime = 0.2f;
constexpr Vec2 kLeftMiddle{0, 0.5f};

Vec2 hiddenPlace()
{
    return {view().visibleRect().left(), view().visibleRect().top() + 100};
}

} // namespace

PetBookBar::PetBookBar(const Widget& model)
{
    setName("Panel_Top");
    // Set before any counter is added, because icons and labels are centred on this height.
    setSize({view().visibleSize().width, model.size().height});
    for (Node* child : model.children()) {
        if (const auto* backdrop = dynamic_cast<Widget*>(child))
            addChild(backdrop->clone());
    }
    setPosition(hiddenPlace());
    setVisible(false);

    float right = addCoins();
    // Each counter begins at a distance from the right edge of the one before. The coins need only
    // 46, as their label lies inside the slot; the others need 115 to leave room for a label
    // beside the icon.
    right = addStock(AddType::WildCard, "play_poker_gold_small.png", "Label_WildCount", right + 46);
    right = addStock(AddType::VolcanicCard, "poker_shell_1.png", "Label_VolcanicCount", right + 115);
    addStock(AddType::Life, "pack_free.png", "Label_FreeCount", right + 115);
    scheduleUpdate();
}

Widget* PetBookBar::addPicture(const char* frame, float left, int z)
{
    auto* picture = make<ImageView>(Picture::frame(frame));
    picture->setAnchor(kLeftMiddle);
    picture->setPosition(left, size().height / 2);
    addChild(picture, z);
    return picture;
}

Text* PetBookBar::addLabel(const char* name, const std::string& text, float x)
{
    Text* label = setCountLabel(make<Text>(), text);
    label->setName(name);
    label->setFontSize(68);
    label->setPosition(x, size().height / 2);
    addChild(label, kLabelZ);
    return label;
}

float PetBookBar::addCoins()
{
    constexpr float kLeft = 76;
    const Rect slot = addPicture("play_a.png", kLeft, kSlotZ)->boundingBox();
    Widget* icon = addPicture("play_gold_01.png", kLeft, kIconZ);
    // Moves the icon's centre onto the slot's left edge, so half of it covers the slot.
    icon->setAnchor(kCenter);
    const std::string coins = tarv::StringTools::toThousandPlaceString(ownedGoods(AddType::Coins));
    Text* label = addLabel("Label_Coin", coins, slot.center().x);
    // Keeps long sums clear of the icon. In a slot of 300 with an icon of 80 the centred label
    // gets 220 and starts 40 in, just where the icon ends.
    label->renderer()->setMaxWidth(slot.size.width - icon->size().width);
    m_mapCounters[AddType::Coins] = {icon, label};
    return slot.right();
}

float PetBookBar::addStock(AddType type, const char* frame, const char* labelName, float left)
{
    Widget* icon = addPicture(frame, left, kIconZ);
    const float right = icon->boundingBox().right();
    Text* label = addLabel(labelName, stockText(ownedGoods(type)), right + 5);
    label->setAnchor(kLeftMiddle);
    m_mapCounters[type] = {icon, label};
    return right;
}

Vec2 PetBookBar::shownPlace() const
{
    return {view().visibleRect().left(), view().visibleRect().top() - size().height};
}

Rect PetBookBar::landingArea(AddType type) const
{
    // Reckoned from the bar's final place, so the result holds while the bar is still sliding in.
    // Types other than coins must have a counter. Coins get a strip of random width, which spreads
    // them out.
    if (type != AddType::Coins)
        return {shownPlace() + m_mapCounters.at(type).icon->position(), {}};
    const Rect visible = view().visibleRect();
    return {visible.left() + 250, visible.top() - 90, tarv::MathTools::randFloatNum(100, 200), 0};
}

void PetBookBar::showPanelTop(float seconds)
{
    // A bar that is already out only gets a new time, which replaces the rest of the old one.
    // Otherwise a slide-out may still be running, and it must be stopped or its final hide would
    // take the bar away.
    if (m_fTimeLeft <= 0) {
        stopAllActions();
        run(together(moveTo(kSlideTime, shownPlace()), show()));
    }
    m_fTimeLeft = seconds;
}

void PetBookBar::update(float elapsed)
{
    if (m_fTimeLeft <= 0)
        return;
    m_fTimeLeft -= elapsed;
    // Reached once per showing, in the step that uses up the time; after that the test at the top
    // returns early.
    if (m_fTimeLeft <= 0)
        run(sequence(moveTo(kSlideTime, hiddenPlace()), hide()));
}
