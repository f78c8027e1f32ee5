/*
 * Builds and refills the two strips of the balance map, level pages and clouds, from a fixed set
 * of live nodes. initStrips makes kLivePages of each; after that upLevelSprite and upYunSprite
 * only give those nodes new pictures, places and stages, counted from m_nFirstPageIndex and
 * m_nFirstYunIndex. Scrolling changes these indexes, rotates the deques and calls the same two
 * methods, so a node's position in its deque decides what it shows.
 */
#include "board/data/GameData.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/ScopedPixelFormat.h"
#include "engine/ui/ImageView.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/map/balance/UILevelLibra.h"

using namespace engine;
using namespace LibraStrip;

namespace {

constexpr Vec2 kMarkerLift{0, 50};

/// By the number of stars won, less one.
constexpr std::array<std::array<Vec2, UserData::MaxStars>, UserData::MaxStars> g_arrayStarPoints{{
    {{{88, 20}}},
    {{{55, 25}, {123, 25}}},
    {{{20, 38}, {88, 20}, {156, 35}}},
}};

// Links makeLevelButton, which gives a star this name, to showStars, which finds it by the name.
std::string starName(int index)
{
    return "Star" + std::to_string(index);
}

void showStars(Button* button, int count)
{
    for (int index = 0; index < UserData::MaxStars; ++index) {
        Node* star = button->renderer()->childByName(starName(index));
        // With a count of 0 no star is placed, so the table is not read at row -1. With 2, stars 0
        // and 1 take the points of the second row and star 2 is hidden.
        star->setVisible(index < count);
        if (index < count)
            star->setPosition(g_arrayStarPoints.at(count - 1).at(index));
    }
}

/// Half as high as the button, unless the number is then too wide for it.
void styleNumber(TextLabel* title, Size button)
{
    title->setFont(GameData::getInstance()->getNumFontName());
    title->setFontSize(80);
    title->setOutline({255, 0, 0}, 4);
    title->setPosition(button.center() - Vec2{0, 20});
    // The digit only gives the label a height to measure; upButtonWithLevel puts the stage in its
    // place.
    title->setText("1");
    title->setScale(button.height / 2 / title->size().height);
    // The limit is in the label's own units, before scaling. On a button 200 by 200 with a label
    // 80 high, the scale is 1.25 and the limit 118.4, which shows as 148.
    title->setMaxWidth(0.74f * button.width / title->scale());
}

} // namespace

void UILevelLibra::initStrips()
{
    const Scroll scroll = centeredOn(getSelectedStage(), m_rectView.size.height);
    m_nFirstPageIndex = scroll.firstPage;
    m_nFirstYunIndex = scroll.firstCloud;
    m_pLevelLayer->setPosition(m_rectView.origin + Vec2{0, scroll.pageOffset});
    m_pYunLayer->setPosition(m_rectView.origin + Vec2{0, scroll.cloudOffset});

    for (int index = 0; index < kLivePages; ++index) {
        m_dequeLevelLibraInfos.push_back(makePage());
        m_pYunLayer->addChild(m_dequeYunSprites.emplace_back(make<ImageView>()));
    }
    // The deques must be full by now, because upLevelSprite indexes them up to kLivePages.
    upLevelSprite();
    upYunSprite();
}

UILevelLibra::LevelLibraInfo UILevelLibra::makePage()
{
    LevelLibraInfo page{make<Sprite>()};
    m_pLevelLayer->addChild(page.m_pPageSprite);
    for (Button*& button : page.m_arrayLevelButtons)
        page.m_pPageSprite->addChild(button = makeLevelButton());
    return page;
}

Button* UILevelLibra::makeLevelButton()
{
    auto* button = make<Button>(Picture::frame("levelenabled.png"), Picture{}, Picture::frame("levelDisabled.png"));
    button->setZoomsOnPress(true);
    // The handler passes the button and not a stage, because the stage on a button changes when
    // its page is recycled.
    button->setOnClick([this, button] { clickLevelButton(button); });
    styleNumber(button->title(), button->size());
    for (int index = 0; index < UserData::MaxStars; ++index) {
        auto* star = make<ImageView>(Picture::frame("play_star_small.png"));
        star->setName(starName(index));
        star->setSize({72, 72});
        button->renderer()->addChild(star, 1);
    }
    return button;
}

void UILevelLibra::placeInStrip(Node* page, int index) const
{
    const auto [width, height] = m_rectView.size;
    page->setZ(index);
    page->setScale(height / kPageHeight);
    // In a view 1000 high, page 0 is centred at 500 and page 1 at 1500. The index is the place in
    // the deque, so the layer has to shift whenever the deque is rotated.
    page->setPosition(width / 2, height * (static_cast<float>(index) + 0.5f));
}

void UILevelLibra::upLevelSprite()
{
    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    for (int index = 0; index < kLivePages; ++index) {
        const int page = m_nFirstPageIndex + index;
        const auto& [sprite, buttons] = m_dequeLevelLibraInfos[index];
        sprite->showFile(page == 0 ? "ui/UI/map1.png" : "ui/UI/map2.png");
        placeInStrip(sprite, index);
        for (int slot = 0; slot < kSlotsPerPage; ++slot)
            upButtonWithLevel(buttons.at(slot), stageAt(page, slot));
    }

    // Comes after the loop because the marker takes its place from the button. The result is null
    // while the stage's page is not live, and the marker is then hidden.
    const Button* selected = getButtonWithLevel(getSelectedStage());
    m_pSelectSprite->setVisible(selected && selected->isEnabled());
    if (selected)
        m_pSelectSprite->setPosition(getPlaceOnMap(selected) + kMarkerLift);
    upGiftWithLevel();
}

// Buttons are reused, so whatever depends on the stage is set anew. One outside 1 to kLastStage
// takes the number but is hidden, and keeps its old title and place.
void UILevelLibra::upButtonWithLevel(Button* button, int stage) const
{
    button->setUserNumber(stage);
    button->setVisible(stage >= 1 && stage <= kLastStage);
    if (!button->isVisible())
        return;
    const bool isOpen = stage <= getPlayableStage();
    button->setTitle(std::to_string(stage));
    button->setPosition(placeOf(stage));
    button->setEnabled(isOpen);
    // Touch also depends on the map's own touch state, so a refill while that is off does not make
    // open stages answer.
    button->setTouchEnabled(isOpen && isTouchEnabled());
    showStars(button, isOpen ? UserData::getInstance()->getHeightLibraStarCount(stage) : 0);
}

void UILevelLibra::upYunSprite()
{
    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    for (int index = 0; ImageView * clouds : m_dequeYunSprites) {
        clouds->setPicture(Picture::file(m_nFirstYunIndex + index == 0 ? "ui/UI/bg1.png" : "ui/UI/bg2.png"));
        placeInStrip(clouds, index++);
    }
}

Button* UILevelLibra::getButtonWithLevel(int stage) const
{
    if (stage < 1 || stage > kLastStage)
        return nullptr;
    // With 3 as the first live page, a stage on page 5 has index 2, while one on page 2 has index
    // -1 and gives null.
    const int index = pageOf(stage) - m_nFirstPageIndex;
    const bool isLive = index >= 0 && index < kLivePages;
    return isLive ? m_dequeLevelLibraInfos[index].m_arrayLevelButtons.at(slotOf(stage)) : nullptr;
}

Vec2 UILevelLibra::getPlaceOnMap(const Button* button) const
{
    return tarv::Tools::getRelativePosition(button, m_pLevelLayer);
}
