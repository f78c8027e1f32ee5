/*
 * Builds one map page from a layout that supplies positions and custom values. The root widget
 * comes first, then the backgrounds and the two layers; after that the layout's panels are read in
 * number order, each becoming a farm whose levels follow on from the one before. The farms keep
 * plain pointers to nodes in the root's tree, so both are rebuilt together. Pictures are loaded on
 * building and dropped from the caches by the destructor.
 */
#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/ScopedPixelFormat.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CustomImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Panel.h"
#include "framework/helpers/UITools.h"
#include "framework/tools/Tools.h"
#include "progress/map/SetLevel.h"
#include "progress/player/UserData.h"
#include "screens/map/UINext.h"

#include <algorithm>

using namespace engine;
using tarv::StringTools;

namespace {

constexpr int kBackgrounds = 10;
constexpr int kCropSheets = 2;
constexpr int kBackward = -1;
constexpr int kForward = 1;

// The first three are depths under the root widget. kLevelNumberDepth counts inside the button
// layer, where buttons take theirs from the layout, so it has to exceed those.
constexpr int kBackgroundDepth = -1;
constexpr int kCropLayerDepth = 1;
constexpr int kSceneButtonDepth = 50;
constexpr int kLevelNumberDepth = 1000;
/// The map is ten screens long. What lies this far outside the screen is not even traversed when a frame is drawn:
/// enough for a pressed button's zoom and a crop's sway.
constexpr float kCullMargin = 60;

Node* levelNumber(int level, Vec2 buttonPosition)
{
    auto* label = BitmapLabel::fromCharacterMap(StringTools::toString(level), "ui/UI/map_0_9.png", {34, 45}, '0');
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(buttonPosition + Vec2{0, 25});
    // Longer numbers shrink: 99 keeps its full size, 100 is drawn at 0.9 and 1000 at 0.8.
    label->setScale(level > 999 ? 0.8f : level > 99 ? 0.9f : 1);
    return label;
}

Action* swayInTheWind(float angle)
{
    // The rest stands at both ends of the loop, so a crop pauses 0.2 to 5 seconds between swings.
    // Drawing it anew for each crop keeps them from moving in step.
    const float rest = tarv::MathTools::randFloatNum(0.2f, 5) / 2;
    return repeatForever(
        sequence(delay(rest), rotateTo(2, angle), rotateTo(2, 0), rotateTo(2, -angle), rotateTo(2, 0), delay(rest)));
}

void beckon(Node* arrow, float distance)
{
    // Read once, so that the moves are absolute and do not drift; the arrow must be in place
    // before this is called.
    const Vec2 home = arrow->position();
    arrow->run(repeatForever(sequence(moveTo(0.4f, home + Vec2{distance, 0}), moveTo(0.4f, home), delay(0.6f))));
}

void setSceneTitle(Button* button, const std::string& key)
{
    const GameData& language = *GameData::getInstance();
    TextLabel* title = button->title();
    title->setFont(language.getFontName());
    title->setFontSize(47);
    title->setOutline(kBlack);
    title->setShadow();
    title->setText(language.getText(key));
    title->setY(button->size().height / 2 + static_cast<float>(language.getReviseHeight()));
}

} // namespace

SetLevel::SetLevel(const int& scene, const int& startLevel)
    : m_nScene(scene), m_nStartLevel(startLevel), m_nEndLevel(startLevel + 1)
{}

SetLevel::~SetLevel()
{
    for (int number = 1; number <= kBackgrounds; ++number)
        textures().remove(backgroundFile(number));
    for (int number = 1; number <= kCropSheets; ++number)
        UITools::removeSpriteAndTexture(cropSheet(number));
}

std::string SetLevel::backgroundFile(int number) const
{
    return StringTools::format("ui/scene/bg%d/changjing%d.jpg", m_nScene, number);
}

std::string SetLevel::cropSheet(int number) const
{
    return StringTools::format("ui/scene/farm%d_%d", m_nScene, number);
}

Widget* SetLevel::getWidget()
{
    if (!m_pRootWidget)
        initWidget();
    return m_pRootWidget.get();
}

void SetLevel::initWidget()
{
    for (int number = 1; number <= kCropSheets; ++number)
        UITools::addSpriteAndTexture(cropSheet(number));

    // These farms point into the old tree, which the next line may release.
    m_farms.clear();
    m_pRootWidget = make<Widget>();
    addBackgrounds();
    m_pCropLayer = make<Layer>();
    m_pRootWidget->addChild(m_pCropLayer, kCropLayerDepth);
    m_pButtonLayer = make<Layer>();
    m_pRootWidget->addChild(m_pButtonLayer);
    initInfo(loadLayout(StringTools::format("ui/UIScene%d.csb", m_nScene)));
}

void SetLevel::addBackgrounds()
{
    const Size panel = view().designSize();
    m_pRootWidget->setSize({panel.width * kBackgrounds, panel.height});
    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    for (int i = 0; i < kBackgrounds; ++i) {
        if (Sprite* background = Sprite::fromFile(backgroundFile(i + 1))) {
            background->setPosition(panel.center() + Vec2{panel.width * static_cast<float>(i), 0});
            m_pRootWidget->addChild(background, kBackgroundDepth);
        }
    }
}

void SetLevel::initInfo(Node* layoutRoot)
{
    // Counting restarts here, and addFarm moves it on by one level for each button it finds.
    m_nEndLevel = m_nStartLevel;
    // Shared by all farms, so that the crops of a later farm are drawn over those of an earlier
    // one.
    int cropOrder = 0;
    int number = 0;
    // Panels are numbered from 1 without gaps: the first missing number ends the page.
    while (auto* panel = findOptionalWidget<Panel>(layoutRoot, StringTools::format("Panel_Level%d", ++number)))
        addFarm(panel, layoutRoot, cropOrder);
    addSceneButtons();
    upGameLanguage();
}

void SetLevel::addFarm(Node* panel, const Node* layoutRoot, int& cropOrder)
{
    FarmInfo& farm = m_farms.emplace_back();
    farm.m_nStartLevel = farm.m_nEndLevel = m_nEndLevel;
    // The order of the children matters: buttons get their levels in it, and the first crop
    // describes the whole farm.
    for (Node* child : panel->children()) {
        const Vec2 position = tarv::Tools::getRelativePosition(child, layoutRoot);
        if (dynamic_cast<Button*>(child))
            addLevelButton(farm, position, child->z());
        else if (const auto* pattern = dynamic_cast<CustomImageView*>(child))
            addCrop(farm, *pattern, position);
    }
    m_nEndLevel = farm.m_nEndLevel;

    // Crops lower on screen are nearer, and cover those behind them.
    std::ranges::stable_sort(farm.m_crops, std::greater{}, &Sprite::y);
    // Only now are the crops added, because their depth is their place in the sorted list.
    for (Sprite* crop : farm.m_crops)
        m_pCropLayer->addChild(crop, cropOrder++);
}

void SetLevel::addLevelButton(FarmInfo& farm, Vec2 position, int z)
{
    // One button for each level, in order, is what lets getButtonWithLevel find it by index.
    const int level = farm.m_nEndLevel++;
    const Picture open = Picture::frame("level_btn_a.png");
    auto* button = make<Button>(open, open, Picture::frame("level_btn_b.png"));
    button->setSwallowsTouches(false);
    button->setZoomsOnPress(true);
    button->setPosition(position);
    button->setUserNumber(level);
    farm.m_levelButtons.push_back(button);
    button->setCullMargin(kCullMargin);
    m_pButtonLayer->addChild(button, z);
    Node* number = levelNumber(level, position);
    number->setCullMargin(kCullMargin);
    m_pButtonLayer->addChild(number, kLevelNumberDepth);
}

void SetLevel::addCrop(FarmInfo& farm, const CustomImageView& pattern, Vec2 position)
{
    const CustomImageView::Values& values = pattern.customValues();
    // The first crop speaks for the farm: its number is the sway angle, and its text holds the
    // name and harvest groups. Later crops contribute only their place, anchor and integer.
    if (farm.m_crops.empty()) {
        farm.m_fSwayAngle = static_cast<float>(values.number);
        farm.readCropText(values.text);
    }
    auto* crop = make<Sprite>();
    crop->setPosition(position);
    crop->setAnchor(pattern.anchor());
    crop->setVisible(reachedLevel() >= farm.m_nStartLevel);
    crop->setUserNumber(values.integer);
    crop->run(swayInTheWind(farm.m_fSwayAngle));
    crop->setCullMargin(kCullMargin);
    farm.m_crops.push_back(crop);
}

void SetLevel::addSceneButtons()
{
    // These are fixed places along the whole strip, not derived from the design size, so they need
    // changing with it or with kBackgrounds.
    m_pButtonBefore = addSceneButton("button_000.png", {300, 640}, kBackward);
    m_pArrowBefore = addSceneButton("arrow.png", {300, 850}, kBackward);
    m_pButtonAfter = addSceneButton("button_000.png", {20220, 640}, kForward);
    m_pArrowAfter = addSceneButton("arrow.png", {20220, 850}, kForward);
    m_pButtonBefore->setZoomsOnPress(true);
    m_pButtonAfter->setZoomsOnPress(true);
    m_pArrowBefore->setFlippedX(true);

    const bool hasPrevious = m_nScene != 1;
    m_pButtonBefore->setVisible(hasPrevious);
    m_pArrowBefore->setVisible(hasPrevious);
    if (hasPrevious)
        beckon(m_pArrowBefore, -40);

    // On the last scene the button stays in view without reacting, to carry the "coming_soon"
    // title.
    const bool hasNext = m_nScene != CommonData::m_nMaxScene;
    m_pButtonAfter->setTouchEnabled(hasNext);
    m_pArrowAfter->setVisible(hasNext);
    if (hasNext)
        beckon(m_pArrowAfter, 40);

    m_pButtonBefore->setName("Button_SceneBefore");
    m_pButtonAfter->setName("Button_SceneAfter");
}

Button* SetLevel::addSceneButton(const char* frame, Vec2 position, int direction)
{
    auto* button = make<Button>(Picture::frame(frame));
    button->setPosition(position);
    button->setOnTouch(UITools::playButtonEffect);
    button->setOnClick([this, direction] { turnPage(direction); });
    m_pRootWidget->addChild(button, kSceneButtonDepth);
    return button;
}

void SetLevel::turnPage(int direction) const
{
    // The sum is not checked here: addSceneButtons hides or disables the buttons that would lead
    // past either end of the map.
    UserData::getInstance()->setNowSelectScene(m_nScene + direction);
    GamePlayData::getInstance()->setGotoOtherScene(direction);
    UINext::open(NEXT_SCENE::MainMap, m_nScene);
}

void SetLevel::upGameLanguage()
{
    // The two titled buttons do not exist before the page is built.
    if (!m_pRootWidget)
        return;
    setSceneTitle(m_pButtonBefore, "scene_before");
    setSceneTitle(m_pButtonAfter, m_nScene == CommonData::m_nMaxScene ? "coming_soon" : "scene_after");
}
