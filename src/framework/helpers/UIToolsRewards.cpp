/*
 * Builds showers of icons out of randomly timed actions and reports how long they take, so that a
 * caller can chain what follows. The public methods make the icons one by one and hand each to a
 * helper that sets its first state, starts its actions and returns its time. Throws and showers
 * keep the longest time, gifts the shortest, since a count may start when the first icon lands.
 * Icons must be placed before a helper gets them, because the paths are worked out from their
 * positions at once.
 */
#include "core/math/MathTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "framework/actions/ContinuousGrowth.h"
#include "framework/helpers/UITools.h"
#include "framework/sound/PlaySound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace engine;
using tarv::MathTools;

namespace {

constexpr int kIconZ = 100;
constexpr float kThrownIconBox = 160;
constexpr int kMostCountedIcons = 20;
constexpr float kCountTime = 1;

// An entry that gives only a picture and a sound keeps both scales at 1.2. Throws ignore the
// scales and fit icons to a box.
struct RewardLook
{
    const char* frame = "";
    Sound sound = Sound::None;
    float giveScale = 1.2f;
    float addScale = 1.2f;
};

RewardLook lookOf(UITools::AddType type)
{
    using enum UITools::AddType;
    switch (type) {
    case Coins:
        return {"play_gold_small.png", Sound::Coins, 1.5f, 1.5f};
    case Diamonds:
        return {"dollaryz.png", Sound::Diamonds, 1, 1};
    case WildCard:
        return {"poker_gold_small_1.png", Sound::Props, 1.5f};
    case VolcanicCard:
        return {"poker_shell_1.png", Sound::Props};
    case Life:
        return {"pack_free.png", Sound::Lives};
    case InsertWildCard:
        return {"prop_2.png", Sound::Props};
    case InsertRemoveCard:
        return {"prop_1.png", Sound::Props};
    case InsertWildColorCard:
        return {"prop_3.png", Sound::Props};
    }
    // A value outside the enum ends up here: the empty frame makes no icons and the sound is None.
    return {};
}

Sprite* makeIcon(const std::string& frame)
{
    return frame.empty() ? nullptr : Sprite::fromFrame(frame);
}

Vec2 randomPointIn(const Rect& area)
{
    return {MathTools::randFloatNum(area.left(), area.right()), MathTools::randFloatNum(area.bottom(), area.top())};
}

/// Two turns about a random axis, again and again.
Action* tumble(float shortestTime, float longestTime)
{
    std::array axis{MathTools::randFloatNum(0, 10), MathTools::randFloatNum(0, 10), MathTools::randFloatNum(0, 10)};
    // An axis of length zero would divide by zero below.
    if (axis == std::array{0.0f, 0.0f, 0.0f})
        axis[0] = 1;
    // Stretches the axis to a length of 720 degrees: (3, 4, 0) has length 5, so each unit is worth
    // 144 and the turns are 432, 576 and 0.
    const float degrees = 720 / std::hypot(axis[0], axis[1], axis[2]);
    const float time = MathTools::randFloatNum(shortestTime, longestTime);
    return repeatForever(together(rotateXBy(time, axis[0] * degrees), rotateYBy(time, axis[1] * degrees),
                                  rotateBy(time, axis[2] * degrees)));
}

/// Returns when the icon is out of sight.
float jumpOffScreen(Sprite* icon, Action* appear, float jumpHeight, float wait)
{
    const float side = MathTools::randFloatNum(0, 100) > 50 ? 1 : -1;
    const auto distance = static_cast<float>(MathTools::randIntNum(100, 500));
    const Vec2 landing{icon->x() + side * distance, view().visibleOrigin().y - 200};
    const float start = MathTools::randFloatNum(0, 1) + wait;
    const float jumpTime = MathTools::randFloatNum(1.2f, 1.5f);
    icon->run(sequence(delay(start), together(appear, jumpTo(jumpTime, landing, jumpHeight, 1)), hide()));
    return start + jumpTime;
}

float throwIcon(Sprite* icon, float jumpHeight, float wait)
{
    // The longer side comes to 160 whatever the picture's size: one of 80 by 40 is scaled by 2.
    const float scale = kThrownIconBox / std::max(icon->size().width, icon->size().height);
    const float end = jumpOffScreen(icon, together(show(), scaleTo(0.5f, scale)), jumpHeight, wait);
    // The icon stays unseen through its wait; show and scaleTo, run with the jump, bring it up.
    icon->setScale(0);
    icon->setVisible(false);
    icon->run(tumble(1, 1.5f));
    return end;
}

float showerIcon(Sprite* icon, float scale, float wait)
{
    icon->setScale(0.1f);
    icon->setOpacity(0);
    icon->run(tumble(0.5f, 0.8f));
    return jumpOffScreen(icon, together(fadeIn(0.5f), scaleTo(0.5f, scale)), UITools::kThrowHeight, wait);
}

/// Returns the time of the flight, which dips below the straight line.
float flyIcon(Sprite* icon, Vec2 goal, float scale, float wait)
{
    const Vec2 third = (goal - icon->position()) / 3;
    const float time = MathTools::randFloatNum(0.2f, 1) + 0.5f;
    // The control points lie one and two thirds of the way along, each lowered by 100 to 450,
    // which bends the path below the line.
    const Vec2 control1 = icon->position() + third - Vec2{0, MathTools::randFloatNum(100, 450)};
    const Vec2 control2 = icon->position() + third * 2 - Vec2{0, MathTools::randFloatNum(100, 450)};

    icon->setGlobalZ(kIconZ);
    icon->setScale(0.1f);
    icon->setOpacity(0);
    // The half second of fading and growing is over before even the shortest flight of 0.7 seconds
    // ends, so the icon arrives in full.
    icon->run(sequence(delay(wait),
                       together(rotateTo(time, 720), fadeIn(0.5f), scaleTo(0.5f, scale),
                                easeSineIn(bezierTo(time, control1, control2, goal))),
                       removeSelf()));
    return time;
}

/// A pulse for each unit added, but no more than fit into the count.
Action* pulseFor(int added)
{
    constexpr int kMostPulses = 5;
    if (added == 0)
        return nullptr;
    const int pulses = added < 0 ? kMostPulses : std::min(added, kMostPulses);
    // Each pulse and its rest take an equal share of the second: two pulses rest for 0.3 after 0.2
    // of movement, and five leave no rest, so a higher limit would make it negative.
    const float rest = kCountTime / static_cast<float>(pulses) - 0.2f;
    return repeat(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), delay(rest)), pulses);
}

// The time returned leaves out the wait and is the same when there is no label.
float countUp(Node* label, long long start, int added, float wait)
{
    if (label)
        label->run(
            sequence(delay(wait), together(tarv::ContinuousGrowth::createGrouped(kCountTime, start, start + added),
                                           pulseFor(added))));
    return kCountTime;
}

} // namespace

float UITools::playThrowAnimation(Node* parent, const std::string& frame, Sound sound, const Rect& area, int count,
                                  float jumpHeight, float delay)
{
    float longest = 0;
    for (int index = 0; index < count; ++index) {
        const Vec2 position = randomPointIn(area);
        if (Sprite* icon = makeIcon(frame)) {
            icon->setPosition(position);
            parent->addChild(icon, kIconZ);
            longest = std::max(longest, throwIcon(icon, jumpHeight, delay));
        }
    }
    // The parameter hides the function of the same name, hence the qualifier. The sound plays once
    // for the whole throw, even if no icon was made.
    parent->run(sequence(engine::delay(delay), soundEffect(sound)));
    return longest - delay;
}

float UITools::playThrowAnimation(Node* parent, AddType type, const Rect& area, int count, float jumpHeight,
                                  float delay)
{
    const RewardLook look = lookOf(type);
    return playThrowAnimation(parent, look.frame, look.sound, area, count, jumpHeight, delay);
}

float UITools::playShowerAnimation(Node* parent, const std::string& frame, float scale, Vec2 from, int count,
                                   float delay)
{
    float longest = 0;
    for (int index = 0; index < count; ++index) {
        if (Sprite* icon = makeIcon(frame)) {
            icon->setPosition(from);
            parent->addChild(icon, kIconZ);
            longest = std::max(longest, showerIcon(icon, scale, delay));
        }
    }
    // Unlike a throw's, this time includes the delay.
    return longest;
}

float UITools::playGiveAnimation(Node* parent, const std::string& frame, float scale, Sound sound, const Rect& from,
                                 const Rect& to, int count, float delay)
{
    // One goal is drawn for all icons, so that they meet at a single point.
    const Vec2 goal = randomPointIn(to);
    std::optional<float> shortest;
    for (int index = 0; index < count; ++index) {
        if (Sprite* icon = makeIcon(frame)) {
            icon->setPosition(randomPointIn(from));
            parent->addChild(icon);
            const float time = flyIcon(icon, goal, scale, delay);
            shortest = std::min(time, shortest.value_or(time));
        }
    }
    parent->run(sequence(engine::delay(delay), soundEffect(sound)));
    return shortest.value_or(0);
}

float UITools::playGiveAnimation(Node* parent, AddType type, const Rect& from, const Rect& to, int count, float delay)
{
    const RewardLook look = lookOf(type);
    return playGiveAnimation(parent, look.frame, look.giveScale, look.sound, from, to, count, delay);
}

float UITools::playAddThrowAnimation(Node* parent, Node* label, AddType type, const Rect& area, float jumpHeight,
                                     long long start, int added, float delay)
{
    const int icons = std::min(added, kMostCountedIcons);
    return countUp(label, start, added, playThrowAnimation(parent, type, area, icons, jumpHeight, delay));
}

float UITools::playAddAnimation(Node* parent, Node* label, AddType type, const Rect& from, const Rect& to,
                                long long start, int added, float delay)
{
    const RewardLook look = lookOf(type);
    // A gain of 50 sends twenty icons, while the label still counts all 50. With zero or less no
    // icon flies, and the count starts right after the delay.
    const int icons = std::min(added, kMostCountedIcons);
    const float firstArrival = playGiveAnimation(parent, look.frame, look.addScale, look.sound, from, to, icons, delay);
    // The arrival time is measured from the end of the delay, so the delay is added back here.
    return countUp(label, start, added, delay + firstArrival);
}
