/*
 * Supplies the points, angles and actions from which the board's effects put their sequences
 * together. The functions that return an action do not start it; the caller runs it on a node.
 * setUprightDest and turnUpAtOnce instead change the card straight away.
 */
#include "board/effects/CardMotions.h"

#include "board/GameQuillacre.h"
#include "cards/CardSprite.h"
#include "cards/decorations/CardComponent.h"
#include "engine/scene/View.h"

#include <cmath>

using namespace engine;

namespace CardMotions {

Rect screen()
{
    return view().visibleRect();
}

Vec2 aboveScreen(float distance)
{
    return {screen().center().x, screen().top() + distance};
}

Vec2 belowScreen()
{
    return {view().windowSize().width / 2, -200};
}

Vec2 beyondCorner(bool isRight, float sideways, float up)
{
    return {isRight ? screen().right() + sideways : screen().left() - sideways, screen().top() + up};
}

float headingOf(Vec2 offset)
{
    // The y is negated because the rotation counts clockwise: an offset to the right gives 0 and
    // one straight up gives -90.
    return toDegrees(std::atan2(-offset.y, offset.x));
}

void setUprightDest(CardSprite& card, Vec2 point)
{
    card.setDestPoint(point);
    card.setDestAngle(0);
    card.setDestScale(1);
}

void turnUpAtOnce(CardSprite& card)
{
    card.setDestIsShowBack(false);
    card.hideBackSprite(0);
}

Action* setDepth(int z)
{
    return callWithTarget([z](Node* node) { node->setZ(z); });
}

Action* setGlobalDepth(float z)
{
    return callWithTarget([z](Node* node) { node->setGlobalZ(z); });
}

Action* hideDecorations()
{
    // The decorations are looked up when the action runs, not when it is built. On a node that is
    // no card it does nothing.
    return callWithTarget([](Node* node) {
        if (const auto* card = dynamic_cast<CardSprite*>(node))
            for (CardComponent* decoration : card->getAllComponents())
                decoration->hideComponent();
    });
}

Action* spin(int turns)
{
    return repeat(rotateBy(0.2f, 360), turns);
}

Action* startSpinning(int turns)
{
    return callWithTarget([turns](Node* node) { node->run(spin(turns)); });
}

Action* curve(float duration, Vec2 from, Vec2 to, float firstLift, float secondLift)
{
    // From (0, 0) to (300, 0) with lifts 300 and -300 the control points are (100, 300) and (200,
    // -300), which makes an S-shaped path.
    const Vec2 third = (to - from) / 3;
    return bezierTo(duration, from + third + Vec2(0, firstLift), from + third * 2 + Vec2(0, secondLift), to);
}

Action* flyToWaste(Vec2 from)
{
    const Vec2 waste = GameQuillacre::g_cNoUseCardPlacePoint;
    const float third = (waste.x - from.x) / 3;
    const float top = screen().top();
    // The card turns towards the side it flies to. The turn ends after 0.4 seconds and the flight
    // after 0.5, so the card arrives upright.
    return together(rotateTo(0.4f, third >= 0 ? 720 : -720),
                    bezierTo(kFlightTime, {from.x + third, top}, {from.x + 2 * third, top}, waste));
}

} // namespace CardMotions
