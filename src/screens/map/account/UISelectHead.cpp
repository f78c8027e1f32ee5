/*
 * Builds the avatar dialog by copying parts out of a layout and adding a grid of heads. init()
 * needs its order: the sheet before any head is shown, the grid before initPetInfos() and
 * markChosen(), which reach into its arrays. A click on a cell goes through markChosen() and
 * changes only m_nSelectHead and the pictures; clickOk() stores the choice, and both buttons end
 * in leave(), which clears the marks of new heads.
 */
#include "screens/map/account/UISelectHead.h"

#include "board/data/GameData.h"
#include "core/math/MathTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/common/ScreenKit.h"
#include "screens/map/account/AvatarPicture.h"

using namespace engine;
using tarv::MathTools;
using tarv::Tools;

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 6;
constexpr float kPitch = 120;
constexpr const char* kPlainCell = "bottom_d.png";
constexpr const char* kChosenCell = "bottom_e.png";

// The parts are direct children of m_pContent, so these numbers settle what covers what: a head
// lies over its cell, the marker over both and a badge over the marker.
enum Depth
{
    Frame = -2,
    Wells = -1,
    Controls = 1,
    Cells = 3,
    Heads = 5,
    Marker = 10,
    Badges = 15,
};

std::string badgeName(int head)
{
    return "new_text_" + std::to_string(head);
}

ImageView* addImage(Node* parent, const Picture& picture, const std::string& name, Vec2 position, int z)
{
    auto* image = make<ImageView>(picture);
    image->setName(name);
    image->setPosition(position);
    parent->addChild(image, z);
    return image;
}

// The position is taken relative to the whole layout, because a pattern may sit inside a panel
// while its copy hangs directly from the content. A missing pattern gives null instead of a copy.
template <typename T>
T* addCopy(Node* parent, const T* pattern, const Node* layout, int z)
{
    if (!pattern)
        return nullptr;
    auto* copy = static_cast<T*>(pattern->clone());
    copy->setPosition(Tools::getRelativePosition(pattern, layout));
    parent->addChild(copy, z);
    return copy;
}

void playVedioComplete(const void* result)
{
    if (!Handler_Advertise::getIsWatched(result))
        return;
    Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::WatchRewardVideo);
    UserData::getInstance()->addPlayRewardAdsCount();
    UserData::getInstance()->addShowRewardVedioCount();
}

} // namespace

bool UISelectHead::init()
{
    setName(CommonData::m_sUISelectHeadName);
    UITools::addSpriteAndTexture(kPetSheet);
    m_nSelectHead = getChosenAvatar();

    m_pContent = make<Widget>();
    // Centres the design area in the window: a window 200 wider than the design moves the content
    // 100 to the right.
    m_pContent->setPosition(view().windowSize().center() - view().designSize().center());
    m_pContent->setCascadesOpacity(true);
    addChild(m_pContent);
    if (!initInfo(loadLayout("ui/UISelectHead.csb")))
        return false;
    for (int head = 0; head < kHeadCount; ++head)
        initPetInfos(head);
    markChosen(m_nSelectHead);
    return UIDialog::init();
}

void UISelectHead::enterStage()
{
    playEffect(Sound::DialogOpen);
    UIDialog::enterStage();
    notifications().observe(this, Handler_Advertise::g_sMessageWatchComplete, playVedioComplete);
}

void UISelectHead::leaveStage()
{
    notifications().post(CommonData::m_sMessageUpHeadButton);
    // Gives back the sheet taken in init(). This waits for the end of the dialog's time on stage,
    // since the heads are drawn from it until then.
    UITools::removeSpriteAndTexture(kPetSheet);
    notifications().forgetAll(this);
    UIDialog::leaveStage();
}

bool UISelectHead::initInfo(Widget* layout)
{
    if (!layout)
        return false;
    Widget* right = findWidget(layout, "Panel_Right");
    addCopy(m_pContent, findWidget(layout, "Image_Bg"), layout, Frame);
    addCopy(m_pContent, findWidget(findWidget(layout, "Panel_Left"), "Image_bg"), layout, Wells);
    addCopy(m_pContent, findWidget(right, "Image_Bg"), layout, Wells);
    addImage(m_pContent, Picture::frame("bottom_blue.png"), "Image_HeafBg",
             Tools::getRelativePosition(findWidget(right, "Image_HeafBg"), layout), Controls);
    m_pShowHead = addCopy(m_pContent, findWidget<ImageView>(right, "Image_Head"), layout, Cells);
    initGrid(Tools::getRelativePosition(findWidget(layout, "Panel_Content"), layout));

    bindButton(addCopy(m_pContent, findWidget<Button>(layout, "Button_Close"), layout, Controls), [this] {
        playEffect(Sound::DialogClose);
        leave();
    });
    Button* ok = addCopy(m_pContent, findWidget<Button>(right, "Button_Ok"), layout, Controls);
    setButtonTitle(bindButton(ok, [this] { clickOk(); }), localized("select"),
                   {.hasShadow = true, .hasOutline = true, .outlineSize = 3});
    return true;
}

void UISelectHead::initGrid(Vec2 origin)
{
    m_pChooseImage = addImage(m_pContent, Picture::frame("choose.png"), "select", {}, Marker);
    m_pChooseImage->run(repeatForever(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1))));

    for (int i = 0; i < kColumns * kRows; ++i) {
        // Cells count from the top left, while rows count up from the bottom: cell 10 has column 2
        // and row 6 - 1 - 1 = 4, the second from the top.
        const int row = kRows - 1 - i / kColumns;
        const Vec2 corner(i % kColumns, row);
        const Vec2 middle = origin + (corner + kCenter) * kPitch;
        ImageView* cell = addImage(m_pContent, Picture::frame(kPlainCell), "image" + std::to_string(i), middle, Cells);
        cell->setUserNumber(i);
        if (i >= kHeadCount)
            continue;
        m_pCellImages[i] = cell;
        m_pHeadImages[i] = addImage(m_pContent, {}, "pets" + std::to_string(i), middle, Heads);
        m_pHeadImages[i]->setSize({112, 112});
        showAvatar(m_pHeadImages[i], i);
    }
}

// Despite its name, getIsLockPets() is true for a head that can be chosen. Where it is false, the
// cell gets no touch or click handler, so clickCell() never runs for that head.
void UISelectHead::initPetInfos(int head)
{
    const UserData* player = UserData::getInstance();
    if (!player->getIsLockPets(head)) {
        Tools::switchColorBrightness(m_pHeadImages[head], true, 0.5f);
        return;
    }
    ImageView* cell = m_pCellImages[head];
    cell->setTouchEnabled(true);
    cell->setOnTouch(UITools::playButtonEffect);
    cell->setOnClick([this, head] { clickCell(head); });
    if (player->getIsNewLockPets(head))
        addNewBadge(head);
}

void UISelectHead::addNewBadge(int head)
{
    auto* badge = make<Text>(localized("text_new"), GameData::getInstance()->getFontName(), 25);
    UITools::setTextInfo(badge, {.hasShadow = true, .hasOutline = true, .textColor = {152, 224, 40}});
    badge->setName(badgeName(head));
    badge->setPosition(m_pCellImages[head]->position() + Vec2{-30, 40});
    m_pContent->addChild(badge, Badges);

    // Drawn once for each badge, so that badges side by side do not pulse in step.
    const float before = MathTools::randFloatNum(0.1f, 1.0f);
    const float after = MathTools::randFloatNum(1.0f, 2.0f);
    badge->run(repeatForever(sequence(delay(before), scaleTo(0.8f, 1.2f), scaleTo(0.5f, 1), delay(after))));
}

void UISelectHead::markChosen(int head)
{
    // The old cell must be reset before m_nSelectHead changes. On the first call, from init(),
    // both are the same cell, which ends up as the chosen one.
    m_pCellImages[m_nSelectHead]->setPicture(Picture::frame(kPlainCell));
    m_nSelectHead = head;
    m_pCellImages[head]->setPicture(Picture::frame(kChosenCell));
    m_pChooseImage->setPosition(m_pCellImages[head]->position());
    showAvatar(m_pShowHead, head);
}

void UISelectHead::clickCell(int head)
{
    // Only hides the badge; the stored mark goes in leave(). A head that is not new has no badge
    // to find.
    if (Node* badge = m_pContent->childByName(badgeName(head)))
        badge->setVisible(false);
    markChosen(head);
}

// A dialog that has begun to close takes no input, so this runs once.
void UISelectHead::clickOk()
{
    UserData* player = UserData::getInstance();
    // A stored choice that names no head was replaced by kOwnHead in init(), so the two differ and
    // Ok overwrites it.
    if (m_nSelectHead != player->getSelectPetHead()) {
        player->setSelectPetHead(m_nSelectHead);
        notifications().post(CommonData::m_sMessageUpHead);
    }
    leave();
}

void UISelectHead::leave()
{
    UserData* player = UserData::getInstance();
    for (int head = 0; head < kHeadCount; ++head) {
        if (player->getIsLockPets(head))
            player->setIsNewLockPets(head, false);
    }
    tarv::UIManager::getInstance()->closeDialog(this);
}
