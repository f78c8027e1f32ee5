/*
 * Shows how far the farms have grown, and sends produce flying to a target on harvest. Produce of
 * this page rises from its crops; other pages are represented by pieces from beyond the left or
 * right edge, depending on whether the page comes before or after. Each piece carries its whole
 * course as one action sequence and removes itself at the end. A tag on the crops' fade tells the
 * growth display not to disturb it.
 */
#include "board/data/CommonData.h"
#include "core/math/MathTools.h"
#include "core/table/TxtReader.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "framework/helpers/UITools.h"
#include "framework/tools/Tools.h"
#include "progress/map/SetLevel.h"

#include <algorithm>

using namespace engine;
using tarv::StringTools;

namespace {

constexpr int kHarvestFadeTag = 1000;
constexpr int kPiecesPerDistantFarm = 10;
constexpr const char* kProduceSheet = "ui/scene/crops";

float between(float low, float high)
{
    return tarv::MathTools::randFloatNum(low, high);
}

/// One harvest: launches the pieces of produce, and remembers when the first will arrive.
class Harvest
{
public:
    Harvest(Vec2 target, Node* layer) : m_target(target), m_layer(layer) {}

    float firstArrival() const { return m_firstArrival; }

    void pick(const FarmInfo& farm)
    {
        for (Sprite* crop : farm.m_crops) {
            const HarvestInfo* group = farm.harvestOf(crop);
            for (int i = 0; group && i < group->m_nCount; ++i)
                riseFromCrop(farm.m_sCropName + ".png", crop, group->m_points[i]);
        }
    }

    void deliver(int scene, int farms, bool fromLeft)
    {
        tarv::TxtReader produce;
        produce.read(StringTools::format("ui/scene/harvest%d.txt", scene));
        for (int farm = 0; farm < farms; ++farm) {
            for (int i = 0; i < kPiecesPerDistantFarm && !produce[farm].empty(); ++i)
                flyInFromAfar(produce[farm], fromLeft);
        }
    }

private:
    struct Route
    {
        Vec2 control1;
        Vec2 control2;
        Vec2 end;
    };

    /// Pieces from the left swing out past the target, so that they are seen on their way.
    Route chooseRoute(bool fromLeft) const
    {
        const Vec2 end{m_target.x + between(0, 200), m_target.y};
        // From the left, with an end at x 600, the control points lie at x 800 to 1000 and 1050 to
        // 1150; otherwise at 500 to 600 and 400 to 500.
        const Vec2 first{end.x + (fromLeft ? between(200, 400) : -between(0, 100)), between(150, 300)};
        const Vec2 second{end.x + (fromLeft ? between(450, 550) : -between(100, 200)), end.y - between(400, 500)};
        return {first, second, end};
    }

    static Action* flyAndVanish(const Route& route, float duration)
    {
        // The shrinking fills the last 0.2 seconds, so that it ends with the flight: one of 0.8
        // seconds waits 0.6 first. A duration must therefore not be below 0.2.
        Action* vanish = sequence(delay(duration - 0.2f), together(scaleTo(0.2f, 0.1f), fadeOut(0.2f)));
        return sequence(together(bezierTo(duration, route.control1, route.control2, route.end), vanish), removeSelf());
    }

    void noteStart(float wait)
    {
        // 1.5 is exact for a piece from a crop: 0.2 + 0.5 + 0.8. From afar the flight takes 1.2 to
        // 1.7 seconds, so there it is an estimate.
        const float arrival = wait + 1.5f;
        m_firstArrival = m_firstArrival < 0 ? arrival : std::min(m_firstArrival, arrival);
    }

    void riseFromCrop(const std::string& frame, Sprite* crop, Vec2 point)
    {
        // Without the frame no start is noted and the crop does not fade, so the result can stay
        // at -1.
        Sprite* piece = Sprite::fromFrame(frame);
        if (!piece)
            return;
        m_layer->addChild(piece);
        piece->setPosition(tarv::Tools::getRelativePosition(point, crop, m_layer));
        piece->setOpacity(0);

        const bool fromLeft = piece->x() < view().visibleOrigin().x;
        const Route route = chooseRoute(fromLeft);
        const float wait = (fromLeft ? 0.8f : 0) + between(0, 1);
        noteStart(wait);
        piece->run(sequence(delay(wait), fadeIn(0.2f), delay(0.5f), flyAndVanish(route, 0.8f)));
        crop->run(sequence(delay(wait), fadeOut(0.5f), delay(between(1.6f, 3)), fadeIn(0.5f)), kHarvestFadeTag);
    }

    void flyInFromAfar(const std::string& frame, bool fromLeft)
    {
        Sprite* piece = Sprite::fromFrame(frame);
        if (!piece)
            return;
        m_layer->addChild(piece);
        const Vec2 beyondEdge{view().visibleSize().width / 2 + between(640, 800), between(-200, 200)};
        const Vec2 middle = view().visibleOrigin() + view().visibleSize().center();
        piece->setPosition(fromLeft ? middle - beyondEdge : middle + beyondEdge);

        const Route route = chooseRoute(fromLeft);
        // From either side the piece waits 1 to 2 seconds and flies for 1.2 to 1.7; the names
        // change places here and again below.
        const float first = fromLeft ? between(1, 2) : between(1.2f, 1.7f);
        const float second = fromLeft ? between(1.2f, 1.7f) : between(1, 2);
        const float wait = fromLeft ? first : second;
        noteStart(wait);
        piece->run(sequence(delay(wait), flyAndVanish(route, fromLeft ? second : first)));
    }

    Vec2 m_target;
    Node* m_layer;
    float m_firstArrival = -1;
};

void showCrops(const FarmInfo& farm, int picture)
{
    for (Sprite* crop : farm.m_crops) {
        const int look = static_cast<int>(crop->userNumber());
        if (!farm.m_sCropName.empty())
            crop->showFrame(StringTools::format("%s_%d_%d.png", farm.m_sCropName.c_str(), picture, look));
        // A crop in mid-harvest keeps its opacity, or the fade would jump. For the others, this
        // also brings out crops that addCrop left hidden.
        if (!crop->actionByTag(kHarvestFadeTag)) {
            crop->setVisible(true);
            crop->setOpacity(255);
        }
    }
}

} // namespace

void SetLevel::setFarmImage(const int& growth)
{
    const int reached = reachedLevel();
    for (const FarmInfo& farm : m_farms) {
        // Farms not yet reached stay as they are. Growth 2 gives a finished farm picture 3, such
        // as "wheat_3_1.png" for look 1; the farm in play has picture 1 at any growth.
        if (farm.m_nStartLevel <= reached)
            showCrops(farm, farm.m_nEndLevel <= reached ? growth + 1 : 1);
    }
}

float SetLevel::playHarvestAnimation(Vec2 target, Node* layer)
{
    int activeScene = 0;
    int farmStage = 0;
    getInfosWithLevel(reachedLevel(), activeScene, farmStage);

    UITools::addSpriteAndTexture(kProduceSheet);
    Harvest harvest(target, layer);
    // farmStage comes from level arithmetic and this from the layout; taking the smaller keeps
    // for_each_n inside the list.
    const int ownFarms = static_cast<int>(m_farms.size());
    // With enough levels won, the active scene can lie past the last one; the cap then applies,
    // and every scene delivers in full.
    for (int scene = 1; scene <= std::min(activeScene, CommonData::m_nMaxScene); ++scene) {
        const bool isActive = scene == activeScene;
        if (scene != m_nScene)
            harvest.deliver(scene, isActive ? farmStage : kFarmsPerScene, scene < m_nScene);
        else
            std::for_each_n(m_farms.begin(), isActive ? std::min(farmStage, ownFarms) : ownFarms,
                            [&harvest](const FarmInfo& farm) { harvest.pick(farm); });
    }
    // The frames are looked up while the pieces are made, and their actions need no further
    // lookup.
    UITools::removeSpriteAndTexture(kProduceSheet);
    return harvest.firstArrival();
}
