/*
 * Builds the entrance animations for the pet and for the cards that join a level after the deal.
 * The card functions first set a starting state, then run timed actions that finish at the card's
 * destination point, so that destination has to be set before the call. Cards that slip under the
 * layout share showOffAndJumpUnder, while the others come down from above the screen. Spins run as
 * an action of their own beside the movement, which is why their lengths are matched by hand.
 */
#include "board/level/StartEntrances.h"

#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "cards/CardSprite.h"
#include "core/math/MathTools.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/helpers/SheetLoan.h"
#include "framework/tools/Tools.h"
#include "progress/pets/PetManager.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

constexpr const char* kPetSheet = "ui/Pets/Pets";
constexpr Size kPetSize{114, 114};
constexpr float kDollarCardGlobalDepth = 5000;
constexpr int kDollarLightDepth = 6001;

ImageView* makePetPicture(const std::string& frame)
{
    auto* picture = make<ImageView>(Picture::frame(frame + ".png"));
    picture->setSize(kPetSize);
    return picture;
}

// The portrait is a child at the centre of the frame, so moving, scaling or turning the frame
// carries both. The sheet loan lasts until the function returns, so the portrait's frame is looked
// up while it is held.
Widget* makeFramedPet(int pet)
{
    const std::string name = "pets_" + std::to_string(pet);
    const SheetLoan pets(kPetSheet, name + ".png");
    ImageView* frame = makePetPicture("card_" + std::to_string(PetManager::getTier(pet)));
    ImageView* portrait = makePetPicture(name);
    portrait->setPosition(kPetSize.center());
    frame->addChild(portrait);
    // Lets an opacity set on the frame reach the portrait; flyInPet fades only the frame.
    tarv::Tools::setCascadeOpacityEnabled(frame);
    return frame;
}

/// Turns a card about its upright axis, five times a second.
Action* twirl(int turns)
{
    return repeat(rotateYTo(0.2f, 720), turns);
}

// Takes half a second, a length that the callers' timelines count on.
Action* showOff(Sound sound, Vec2 point, float scale)
{
    return together(soundEffect(sound), moveTo(0.5f, point), scaleTo(0.5f, scale));
}

/// Where each card of a pair is shown off.
Vec2 pairPoint(int nth)
{
    // Card 0 stands 200 left of the centre and card 1 stands 200 right of it.
    return screen().center() + Vec2(400 * static_cast<float>(nth) - 200, 100);
}

/// The card is in front of all others until just before it lands.
void showOffAndJumpUnder(CardSprite& card, Action* show)
{
    // Read before the card is raised, because the last step of the sequence puts this depth back.
    const int z = card.z();
    card.setZ(GameQuillacre::g_nNoUseCardZOrder);
    card.setPosition(aboveScreen(600));
    // With a half-second show, the card appears from 1 to 1.5 s, holds until 2 s and lands at 2.5
    // s. Both depths drop back at 2.4 s, so it slides under its neighbours only at the end. The
    // extra 720 degrees are two full turns and leave the card at its destination angle.
    card.run(sequence(delay(1), show, delay(0.5f),
                      together(jumpTo(0.5f, card.getDestPoint(), 640, 1), scaleTo(0.5f, 1),
                               rotateTo(0.5f, card.getDestAngle() + 720),
                               sequence(delay(0.4f), setGlobalDepth(0), setDepth(z)))));
}

// Random, so that cards dropped together land at different moments. Callers draw it once and reuse
// the value, which keeps their parallel actions equally long.
float drawDropTime()
{
    return tarv::MathTools::randFloatNum(0.2f, 0.5f);
}

} // namespace

Widget* StartEntrances::flyInPet(Node& board, int z, int pet)
{
    const Vec2 middle = screen().center();
    const Vec2 start(screen().left(), middle.y);
    // Measured from the right and top edges, so the seat keeps its distance from that corner at
    // any screen size.
    const Vec2 seat(screen().right() - 680, screen().top() - 83);

    Widget* image = makeFramedPet(pet);
    image->setPosition(start);
    image->setOpacity(0);
    image->setScale(0.1f);
    board.addChild(image, z);
    // The flight reaches the middle at 0.8 s, pauses for a second and reaches the seat at 2.3 s.
    // The pet grows to 2.2 on the way in and settles at scale 1.
    image->run(sequence(together(soundEffect(Sound::PetArrives), scaleTo(0.3f, 2.2f), fadeIn(0.3f),
                                 rotateYTo(0.8f, 1080), curve(0.8f, start, middle, 200, 300)),
                        delay(1), together(curve(0.5f, middle, seat, -200, -300), scaleTo(0.5f, 1))));
    return image;
}

void StartEntrances::slipInWildCard(CardSprite& card, int nth)
{
    // Eight repeats of 0.2 s last 1.6 s, just past the end of the show-off at 1.5 s.
    card.run(twirl(8));
    showOffAndJumpUnder(card, showOff(Sound::BoosterArrives, pairPoint(nth), 2));
}

void StartEntrances::slipInDollarCard(CardSprite& card)
{
    // showOffAndJumpUnder sets the global depth back to 0 shortly before the landing.
    card.setGlobalZ(kDollarCardGlobalDepth);
    showOffAndJumpUnder(card, showOff(Sound::DollarCardArrives, screen().center() + Vec2(0, 50), 3));
}

void StartEntrances::announceDollarCard(Node& board, Node* coinPanel)
{
    // The light is created while the default format is Rgba8888. The default is then set to
    // Rgba4444, whatever it was before.
    textures().setDefaultFormat(PixelFormat::Rgba8888);
    auto* light = make<ImageView>(Picture::file("ui/UI/bl.png"));
    textures().setDefaultFormat(PixelFormat::Rgba4444);

    const Size picture = light->pictureSize();
    // The larger ratio makes the picture cover the screen both ways without distortion. A 400 x
    // 200 picture on a 1000 x 600 screen gives 2.5 and 3.5, so it becomes 1400 x 700.
    light->setSize(picture *
                   std::max(screen().size.width / picture.width, (screen().size.height + 100) / picture.height));
    light->setPosition(screen().center());
    light->setScale(5);
    light->setVisible(false);
    board.addChild(light, kDollarLightDepth);
    // Timed to the dollar card if both start together: the light closes in by 1.5 s, when the card
    // is in place, and spreads out again from 2 s, when the card jumps.
    light->run(sequence(delay(1.3f), show(), scaleTo(0.2f, 1), delay(0.5f), together(scaleTo(0.2f, 5), fadeOut(0.2f)),
                        removeSelf()));

    coinPanel->run(sequence(delay(2), show(), moveTo(0.2f, {168, 107})));
}

void StartEntrances::dropVolcanicIntoStock(CardSprite& card)
{
    const Vec2 middle = screen().center();
    const Vec2 slot = card.getDestPoint();
    const float third = (slot.x - middle.x) / 3;
    const float duration = drawDropTime();
    // Both control points lie 350 above the middle. With the middle at x 500 and the slot at x
    // 200, a third is -100, so they stand at x 400 and 250. The arc stops 75 above the slot, and
    // the last move drops the card straight in.
    Action* arc = bezierTo(duration, middle + Vec2(third, 350), middle + Vec2(2.5f * third, 350), slot + Vec2(0, 75));

    card.setPosition(aboveScreen(300));
    card.addAction(sequence(delay(0.5f), easeElasticOut(moveTo(0.3f, middle), 0.7f), delay(0.5f),
                            together(rotateTo(duration, 720), easeSineIn(arc)), soundEffect(Sound::CardFlip),
                            moveTo(0.2f, slot)));
}

void StartEntrances::dropWildColorIntoStock(CardSprite& card, int nth)
{
    const float duration = drawDropTime();
    card.setPosition(aboveScreen(300));
    card.run(twirl(5));
    // The five twirls last one second and so end as the card reaches its show-off point.
    card.run(sequence(delay(0.5f), showOff(Sound::BoosterArrives, pairPoint(nth), 2), delay(1),
                      together(moveTo(duration, card.getDestPoint()), scaleTo(duration, 1))));
}

void StartEntrances::lowerMagnet(CardSprite& card)
{
    // Its effect is planned at once, from where the magnet stands, so it starts hidden at its destination.
    card.setPosition(card.getDestPoint());
    // Stays hidden until the sequence has placed it above the screen; otherwise it would be seen
    // at its destination first.
    card.setVisible(false);
    card.run(twirl(5));
    card.run(sequence(place(aboveScreen(300)), delay(0.5f),
                      together(soundEffect(Sound::BoosterArrives), show(), moveTo(0.5f, card.getDestPoint()),
                               sequence(scaleTo(0.25f, 2), scaleTo(0.25f, 1)))));
}
