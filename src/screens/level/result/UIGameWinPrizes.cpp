/*
 * Animates the prizes of a won level: the stars, the coins from reward cards, the pet card and the
 * diamonds. Each method starts its actions and returns at once. The parts don't wait for each
 * other but meet through matching delays, so a change to one time often calls for a change to
 * another. The balances already contain what was won, so the counters start from the balance less
 * the prize. When a pet and diamonds are won together, they share the stage by stepping to
 * opposite sides.
 */
#include "board/data/GamePlayData.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "framework/helpers/SheetLoan.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/level/Lettering.h"
#include "screens/level/UIGameWin.h"

#include <algorithm>

using namespace engine;
using tarv::MathTools;
using tarv::StringTools;
using tarv::Tools;

namespace {

// The order matters within each pair: the pet card flies in front of the notebook, and the diamond
// lies over its light. The coins pass over everything else here.
enum Depth
{
    kNotebookDepth = 100,
    kPetCardDepth = 101,
    kLightDepth = 1000,
    kDiamondDepth = 1001,
    kCoinDepth = 2000,
};

constexpr TextInfo kRewardNameStyle{.textColor = {119, 48, 183}};
constexpr TextInfo kAmountStyle{.textColor = {59, 71, 85}};
constexpr int kRewardCardCoinCount = 20;
// Both points have the same height, so the counter slides in sideways.
constexpr Vec2 kDiamondCounterHidden{602, 470};
constexpr Vec2 kDiamondCounterShown{1380, 470};
constexpr const char* kPetSheet = "ui/Pets/Pets";
constexpr Size kPetCardSize{114, 114};
constexpr float kDiamondHeight = 160;
/// How far the pet and the diamonds step aside when both are won.
constexpr Vec2 kSideStep{200, 0};

void sparkleAt(const Node* star, float seconds)
{
    // If the effect can't be loaded, the star appears without sparks.
    if (ParticleEmitter* sparks = ParticleEmitter::fromFile("plist/starAppear.plist")) {
        sparks->setPosition(star->position());
        sparks->run(sequence(delay(seconds), removeSelf()));
        // Added next to the star, since the position is given in the space of their shared parent,
        // and one level below it so the sparks stay behind.
        star->parent()->addChild(sparks, star->z() - 1);
    }
}

void popStar(Node* star, int index)
{
    // The layout's own scale, read before it is overwritten, is where the star comes to rest.
    const float scale = star->scale();
    star->setOpacity(0);
    star->setScale(0.1f);
    // The stars start at 0.5, 0.7 and 0.9 seconds. Each plays its own sound, so the sounds have to
    // follow WinStarFirst in order.
    star->run(sequence(delay(0.5f + 0.2f * static_cast<float>(index)), show(), call([star] { sparkleAt(star, 0.8f); }),
                       together(soundEffect(Sound::WinStarFirst + index), scaleTo(0.4f, scale + 0.2f), fadeIn(0.2f)),
                       scaleTo(0.2f, scale)));
}

Sprite* addPetCard(Node* parent, int pet, Vec2 position)
{
    Sprite* card =
        addSeedling(*parent, StringTools::format("card_%d.png", PetManager::getTier(pet)), position, kPetCardDepth);
    card->setName("Image_PetCard");
    card->setSize(kPetCardSize);
    // Lets the pet's picture, a child of the card, fade together with it.
    card->setCascadesOpacity(true);
    addSprite(*card, StringTools::format("pets_%d.png", pet), kPetCardSize.center(), 0)->setSize(kPetCardSize);
    return card;
}

Action* twirlIntoNotebook(Vec2 from, Vec2 notebook)
{
    const Vec2 third = (notebook - from) / 3;
    // The control points lie at one and two thirds of the way, lowered by 200 and 300. From (900,
    // 600) to (1800, 900) they are (1200, 500) and (1500, 500), so the card dips before it rises.
    Action* flight = bezierTo(0.5f, from + third - Vec2{0, 200}, from + third * 2 - Vec2{0, 300}, notebook);
    return sequence(
        together(show(), scaleTo(0.8f, 2.2f), fadeIn(0.2f), rotateYTo(0.8f, 1080)), delay(0.5f),
        together(soundEffect(Sound::CardFly), flight, scaleTo(0.5f, 0.1f), sequence(delay(0.3f), fadeOut(0.2f))));
}

void flash(Node* node)
{
    node->setScale(0);
    // Lasts 1.2 seconds in all and then removes the node, so callers must not keep it.
    node->run(sequence(scaleTo(0.3f, 1.5f), scaleTo(0.2f, 1.4f), delay(0.5f), fadeOut(0.2f), removeSelf()));
}

void showOffDiamonds(Node* parent, int diamonds, Vec2 position)
{
    Sprite* light = addSprite(*parent, "light.png", position, kLightDepth);
    light->setScale(0);
    // Also 1.2 seconds long, so the light goes out together with the diamond.
    light->run(sequence(scaleTo(0.2f, 1.5f), delay(0.8f), fadeOut(0.2f), removeSelf()));

    Sprite* diamond = addSprite(*parent, "dollar.png", position, kDiamondDepth);
    // Sets the height to 160 and keeps the proportions: a picture of 100 by 80 becomes 200 by 160.
    diamond->setSize(diamond->size() * (kDiamondHeight / diamond->size().height));
    flash(diamond);

    Text* count = makeNumberText(StringTools::format("x%d", diamonds), kAmountStyle, 62);
    // Places the text 30 below the diamond's lower edge. A text 60 high ends up 140 under the
    // centre.
    count->setPosition(position - Vec2{0, kDiamondHeight / 2 + 30 + count->size().height / 2});
    parent->addChild(count, kDiamondDepth);
    flash(count);
}

} // namespace

void UIGameWin::playStars()
{
    // A win shows at least one star, even if the count is 0.
    const int stars = std::max(GamePlayData::getInstance()->getCurrentStarCount(), 1);
    for (int i = 0; i < UserData::MaxStars; ++i) {
        Widget* star = widget("Panel_Star", StringTools::format("Image_Star_%d", i + 1));
        // Hides every star, so those beyond the count stay out of sight.
        star->setVisible(false);
        if (i < stars)
            popStar(star, i);
    }
    // Plays 0.3 seconds after the last star starts: at 1.2 seconds for three stars.
    run(sequence(delay(0.6f + 0.2f * static_cast<float>(stars)), soundEffect(Sound::Win)));
}

void UIGameWin::playRewardCardCoins(int coins)
{
    const Vec2 from = Tools::getRelativePosition(widget("Image_Reward"), this);
    const Vec2 to = Tools::getRelativePosition(countOf(kWonRow), this) - Vec2{50, 0};
    for (int i = 0; i < kRewardCardCoinCount; ++i) {
        const float along = MathTools::randFloatNum(0.4f, 0.6f);
        // With x going from 400 to 1000, the bend lies between 560 and 840, around the middle. The
        // random part spreads the coins over different paths.
        const Vec2 bend{(from.x + to.x) * along, from.y + MathTools::randFloatNum(0, 50)};
        Sprite* coin = addSprite(*this, "gold_2.png", from, kCoinDepth);
        // Nothing is seen of a coin until its own delay of 0.7 to 0.9 seconds is over.
        coin->setScale(0);
        coin->run(sequence(delay(0.6f + MathTools::randFloatNum(0.1f, 0.3f)),
                           together(scaleTo(0.5f, 0.8f), bezierTo(0.8f, bend, bend, to)), removeSelf()));
    }
    // Both styles are set before the stamp, which lays out the row by the size of the texts.
    UITools::setTextInfo(widget<Text>("Label_RewardName"), kRewardNameStyle, 40);
    UITools::setTextInfo(widget<Text>("Label_Reward"), kAmountStyle, 42);
    stampRewardCardCoins(coins);
}

void UIGameWin::slideInDiamondCounter(int diamonds)
{
    const long long owned = UserData::getInstance()->getCurrentDiamond();
    // Each character beyond 7 takes 10 off the font size: a length of 9 gives 48. The limit of 6
    // keeps the size from falling below 8.
    const int excess = std::clamp(static_cast<int>(StringTools::toThousandPlaceString(owned).size()) - 7, 0, 6);
    setNumberLabel(widget<Text>("Label_Dollar"), std::to_string(owned - diamonds), CommonData::m_cTextInfoDialogText,
                   68 - 10 * excess);
    Widget* counter = widget("Image_Diamond");
    counter->setPosition(kDiamondCounterHidden);
    counter->run(together(show(), soundEffect(Sound::DiamondWon), moveTo(0.2f, kDiamondCounterShown)));
}

void UIGameWin::playPetCard()
{
    if (m_nPetID <= PetManager::NoPet)
        return;
    const Rect visible = view().visibleRect();
    // With diamonds on the stage too, the pet moves 200 to the right and playDiamondReward moves
    // them 200 to the left.
    const bool sharesStage = GamePlayData::getInstance()->getWinRewardDollarCount() > 0;
    const Vec2 from = visible.center() + (sharesStage ? kSideStep : Vec2{});
    const Vec2 corner{visible.right() - 214.5f, visible.top() - 105.5f};
    // The notebook comes down from here and goes back up at the end.
    const Vec2 above = corner + Vec2{0, 600};

    // Borrowed before the card is made, because the card needs the pet's picture.
    const SheetLoan pets(kPetSheet, StringTools::format("pets_%d.png", m_nPetID));
    addPetCard(this, m_nPetID, from)->run(twirlIntoNotebook(from, corner));
    // The card reaches the corner after 0.8 + 0.5 + 0.5 = 1.8 seconds. The notebook is there from
    // 0.5 and gives its bounce at 2, as if it had caught the card.
    addSprite(*this, "notebook_small.png", above, kNotebookDepth)
        ->run(sequence(moveTo(0.5f, corner), delay(1.5f), scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0.8f), scaleTo(0.1f, 1),
                       delay(0.5f), moveTo(0.5f, above)));
}

void UIGameWin::playDiamondReward()
{
    const int diamonds = GamePlayData::getInstance()->getWinRewardDollarCount();
    if (diamonds < 1)
        return;
    const Vec2 center = view().visibleRect().center();
    Widget* target = widget("Image_Dollar");
    // Waits the 1.2 seconds that the diamond is on show, then beats once.
    target->run(sequence(delay(1.2f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
    UITools::playAddAnimation(this, widget("Label_Dollar"), UITools::AddType::Diamonds, {center, {}},
                              {Tools::getRelativePosition(target, this), {}},
                              UserData::getInstance()->getCurrentDiamond() - diamonds, diamonds, 0.5f);
    showOffDiamonds(this, diamonds, center - (m_nPetID > PetManager::NoPet ? kSideStep : Vec2{}));
}

void UIGameWin::playTestEffect(tarv::KEY_CODE key)
{
    constexpr Vec2 kTestPoint{1024, 628};
    if (key == tarv::KEY_CODE::F8) {
        // Reached in debug mode only, through keyOnRelease. F8, F9 and F10 each play one effect
        // without changing any balance here.
        sparkleAt(widget("Image_Star_1"), 1.8f);
    } else if (key == tarv::KEY_CODE::F9) {
        if (ParticleEmitter* coins = ParticleEmitter::fromFile("plist/dropCoins.plist")) {
            coins->setPosition(kTestPoint);
            // No pointer to the effect is kept, so it has to clear itself away.
            coins->setRemovesItselfWhenDone(true);
            addChild(coins, kLightDepth);
        }
    } else if (key == tarv::KEY_CODE::F10) {
        UITools::playThrowAnimation(this, UITools::AddType::Coins, {kTestPoint, {200, 0}}, 100, 700);
    }
}
