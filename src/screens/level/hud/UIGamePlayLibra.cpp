/*
 * Runs the gauge that weighs starred cards: each one counts for the left or the right side, and
 * the difference fills one of two water bars. `addPorkLibraInfos` records the old counts, adds the
 * card, refills the gauge and sends a star flying to it. When the difference reaches the limit it
 * ends the game, spills the water and opens the end dialog. `reversePorkLibra` puts recorded
 * counts back. The two counts are the state behind it all; the bars are derived from them, and the
 * gauge is built when it is first needed.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "cards/CardSprite.h"
#include "cards/decorations/StarComponent.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/actions/MyProgress.h"
#include "framework/tools/Tools.h"
#include "screens/common/Arranging.h"
#include "screens/common/ScreenKit.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using tarv::MathTools;
using tarv::StringTools;
using tarv::Tools;

namespace {

constexpr int kGaugeDepth = 1000;
constexpr int kSpillDepth = 10000;
constexpr int kFillTag = 1001;
constexpr int kDropletCount = 8;
/// The weighed card still counts as laid out, so a level's last card cannot lose it.
constexpr std::size_t kFewestCardsToTip = 2;
constexpr const char* kWaterSheet = "ui/card/water";

struct Water
{
    const char* droplet;
    float hue;
    float saturation;
};
constexpr Water kLeftWater{"droplets.png", 298, 0.87f};
constexpr Water kRightWater{"droplets1.png", 213, 0.94f};

// Swings to each side by 30, then 15, then 5 degrees, passing through level each time. The twelve
// turns take 1.2 seconds and the pause 5.5, so the water stirs anew every 6.7 seconds.
Action* slosh()
{
    std::vector<Action*> steps;
    for (const float angle : {30.0f, 15.0f, 5.0f}) {
        for (const float side : {-1.0f, 0.0f, 1.0f, 0.0f})
            steps.push_back(rotateTo(0.1f, side * angle));
    }
    return repeatForever(sequence(sequence(steps), delay(5.5f)));
}

LoadingBar* addWater(Node* gauge, const char* name, const char* frame)
{
    auto* bar = make<LoadingBar>(Picture::frame(frame));
    bar->setName(name);
    bar->setPosition(gauge->size().center());
    bar->run(slosh());
    gauge->addChild(bar, 1);
    return bar;
}

// `height` is a level in the parent's coordinates, not a rise above the start. The curve is drawn
// towards it without touching it: from (0, 0) to (900, 0) with a height of 800, it peaks at 600.
Action* lob(float duration, Vec2 from, Vec2 to, float height)
{
    const float third = (to.x - from.x) / 3;
    return bezierTo(duration, {from.x + third, height}, {from.x + 2 * third, height}, to);
}

/// All droplets but the last land in a row across the screen.
Vec2 drawSplashPoint(int droplet)
{
    // Droplet 0 lands 500 to 700 from the visible left edge and droplet 6 lands 1700 to 1900 from
    // it. The last one falls somewhere between 700 and 1500, among the others.
    const bool isLast = droplet == kDropletCount - 1;
    const int left = 500 + 200 * droplet;
    const int x = isLast ? MathTools::randIntNum(700, 1500) : MathTools::randIntNum(left, left + 200);
    const int y = MathTools::randIntNum(-200, 200);
    const Rect visible = view().visibleRect();
    return {visible.left() + static_cast<float>(x), visible.center().y + static_cast<float>(y)};
}

} // namespace

void UIGamePlay::buildGauge()
{
    m_pLibraNode = make<ImageView>(Picture::frame("sp_bg.png"));
    m_pLibraNode->setName("Image_Libra");
    // On its side, so that its bars fill from the bottom up.
    m_pLibraNode->setRotation(-90);
    m_pLibraNode->setPosition(view().visibleOrigin() + Vec2{340, 150});
    addChild(m_pLibraNode, kGaugeDepth);
    m_pLibraLeftBar = addWater(m_pLibraNode, "Loading_1", "sp.png");
    m_pLibraRightBar = addWater(m_pLibraNode, "Loading_2", "sp1.png");
}

void UIGamePlay::upPorkLibraAnimation(float wait, bool animate)
{
    if (!m_pLibraNode)
        buildGauge();
    const int tilt = m_nLibraLeftCount - m_nLibraRightCount;
    // At a balance the visible bars are left as they are, so the one last seen can be watched
    // running empty.
    if (tilt != 0) {
        m_pLibraLeftBar->setVisible(tilt > 0);
        m_pLibraRightBar->setVisible(tilt < 0);
    }
    // Both bars get the same level, whichever is visible. With a limit of 10, counts of 5 and 2
    // would fill them to 30 percent and show the left one.
    const float percent = static_cast<float>(std::abs(tilt)) / CommonData::m_nLabraMaxCount * 100;
    for (LoadingBar* bar : {m_pLibraLeftBar, m_pLibraRightBar}) {
        // Stopping by tag ends an unfinished fill but leaves the sloshing, which runs on the same
        // bar.
        bar->stopActions(kFillTag);
        if (animate)
            bar->run(sequence(delay(wait), tarv::MyProgressTo::create(0.5f, percent)), kFillTag);
        else
            bar->setPercent(percent);
    }
}

void UIGamePlay::addPorkLibraInfos(CardSprite* card, float wait)
{
    if (!card || !GamePlayData::getInstance()->getIsLibraMode())
        return;
    const auto* star = dynamic_cast<StarComponent*>(card->getComponent(CommonData::m_sComponentNameStar, true));
    if (!star)
        return;
    // The counts are recorded before the card is added, so that taking the move back restores the
    // state from before it.
    m_pGame->getRecordManager()->record(RecordType::Balance, nullptr, CardInfoSrc::Stock,
                                        StringTools::format("%d,%d", m_nLibraLeftCount, m_nLibraRightCount));
    ++(star->getBufferType() == BUFFER_TYPE::Left ? m_nLibraLeftCount : m_nLibraRightCount);
    // This must precede the star's flight, because it builds the gauge if there is none yet and
    // the star reads the gauge's position. The fill starts 0.5 seconds after the star sets off,
    // shortly before it lands at 0.7.
    upPorkLibraAnimation(wait + 0.5f, true);
    flyStarToGauge(card, wait);

    const bool tips = std::abs(m_nLibraLeftCount - m_nLibraRightCount) >= CommonData::m_nLabraMaxCount;
    if (tips && m_pGame->getCardInfos().size() >= kFewestCardsToTip && !m_pGame->getIsGameOver()) {
        m_pGame->setIsGameOver(true);
        // The fill ends at `wait` + 0.5 + 0.5, so the spill begins when the bar has reached its
        // level.
        playLibraOverAnimation(wait + 1);
        // Cleared only after the call above, which reads the counts to learn the heavier side. The
        // spill later finds them at zero and lets the gauge run empty.
        m_nLibraLeftCount = m_nLibraRightCount = 0;
    }
}

// Reads the "left,right" text written by `addPorkLibraInfos`: "3,5" gives 3 on the left and 5 on
// the right. A record with fewer than two numbers changes nothing. The bars jump to their level
// without animation.
void UIGamePlay::reversePorkLibra(const std::string& record)
{
    const std::deque<int> counts = StringTools::splitToIntArray(record, ",");
    if (counts.size() < 2)
        return;
    m_nLibraLeftCount = counts[0];
    m_nLibraRightCount = counts[1];
    upPorkLibraAnimation(0, false);
}

void UIGamePlay::flyStarToGauge(const CardSprite* card, float wait)
{
    ParticleEmitter* star = ParticleEmitter::fromFile("plist/liabraStar.plist");
    // Without the particle file there is no flying star, but the counts and the bars have already
    // been brought up to date.
    if (!star)
        return;
    star->setPosition(Tools::getRelativePosition({50, 50}, card, this));
    star->run(sequence(delay(wait), lob(0.7f, star->position(), m_pLibraNode->position(), view().visibleRect().top()),
                       delay(1.5f), removeSelf()));
    addChild(star, kGaugeDepth);
}

void UIGamePlay::playLibraOverAnimation(float wait)
{
    for (Node* button : std::initializer_list<Node*>{m_pGameEndButton, m_pGiveCardPanel, m_pGiveCardADSPanel})
        button->setVisible(false);
    // The give up button may have hidden the gauge, and the spill has to be seen coming from it.
    if (m_pLibraNode)
        m_pLibraNode->setVisible(true);
    // Worked out now and captured by value, because the caller clears the counts before the
    // delayed spill runs.
    const bool isLeftHeavier = m_nLibraLeftCount > m_nLibraRightCount;
    run(sequence(delay(wait), call([this, isLeftHeavier] { spillWater(isLeftHeavier); }), delay(2.5f), call([this] {
                     UITools::removeSpriteAndTexture(kWaterSheet);
                     openEndDialog();
                 })));
}

void UIGamePlay::spillWater(bool isLeftHeavier)
{
    upPorkLibraAnimation(0, true);
    UITools::addSpriteAndTexture(kWaterSheet);
    const Water& water = isLeftHeavier ? kLeftWater : kRightWater;
    const Vec2 from = m_pLibraNode->position();
    for (int i = 0; i < kDropletCount; ++i) {
        Sprite* droplet = addSprite(*this, water.droplet, from, kSpillDepth);
        Tools::switchNodeColor(droplet, tarv::NODE_COLOR_TYPE::HSV, false, water.hue, water.saturation, 1);
        // The droplets start 0.1 seconds apart, so each stays unseen at the gauge until its turn.
        droplet->setOpacity(0);
        Action* flight = lob(0.5f, from, drawSplashPoint(i), view().visibleSize().height);
        droplet->run(sequence(delay(0.1f * static_cast<float>(i)), together(fadeIn(0.2f), scaleTo(0.2f, 2), flight),
                              together(Tools::getSimpleAnimate("w%d.png", 1, 3, 1.0f), scaleTo(0.05f, 1.2f)),
                              together(fadeOut(0.5f), scaleTo(0.05f, 1.5f))));
    }
}
