#pragma once

#include "board/data/CommonData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Geometry.h"
#include "framework/sound/PlaySound.h"
#include "screens/common/Arranging.h"

#include <string>

class CardSprite;

namespace engine {
class Sprite;
}

/// The pieces that the board's animations are made of.
namespace CardMotions {

constexpr float kFlipTime = CommonData::m_fPokerShowBackTime;
constexpr float kFlightTime = 0.5f;
constexpr float kSlideTime = 0.2f;
/// How far a card that plays itself is behind the card that uncovered it.
constexpr float kAutoPlayDelay = 0.3f;
/// The global depth of a card that passes over the HUD.
constexpr float kOverHud = 10;

engine::Rect screen();
/// So far above the middle of the screen's top edge.
engine::Vec2 aboveScreen(float distance);
/// Where dealt and bought stock cards come from.
engine::Vec2 belowScreen();
/// The point so far out from the screen's top right, or top left, corner.
engine::Vec2 beyondCorner(bool isRight, float sideways, float up);
/// The rotation that makes something point along the offset.
float headingOf(engine::Vec2 offset);

/// Says where the card is going, upright and at full size.
void setUprightDest(CardSprite& card, engine::Vec2 point);
void turnUpAtOnce(CardSprite& card);

engine::Action* setDepth(int z);
engine::Action* setGlobalDepth(float z);
engine::Action* hideDecorations();
/// Full turns, five a second.
engine::Action* spin(int turns);
/// Starts a spin that goes on beside whatever follows.
engine::Action* startSpinning(int turns);
/// A curve whose control points lie a third and two thirds of the way, raised by the two lifts.
engine::Action* curve(float duration, engine::Vec2 from, engine::Vec2 to, float firstLift, float secondLift);
/// A card's spinning flight to the waste, by way of the top of the screen.
engine::Action* flyToWaste(engine::Vec2 from);

} // namespace CardMotions
