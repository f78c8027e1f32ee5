/*
 * Builds the pet book from a layout that serves only as a model, and pays out the rewards of full
 * groups. Setup loads the sprite sheet, creates the container, places clones and new nodes in it,
 * then shows the collection and plays the opening animation. Rewards are computed once and kept,
 * so the amount on a button is the one credited when it is pressed. A press claims the group,
 * credits and saves the goods, refreshes every group and lets the reward fly to the bar at the
 * top. Leaving the stage releases the sheet and the book's pictures.
 */
#include "screens/map/pets/UIPets.h"

#include "board/data/EntryCost.h"
#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/ScopedPixelFormat.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "screens/common/Goods.h"
#include "screens/map/pets/PetBookBar.h"

using namespace engine;
using tarv::Tools;
using AddType = UITools::AddType;

namespace {

constexpr const char* kPetSheet = "ui/Pets/Pets";
constexpr const char* kBookPictures = "ui/ani/notebook_%d.png";
constexpr int kBookPictureCount = 15;
// Also the delay before the first group unfolds, so a longer opening moves the groups back with
// it.
constexpr float kBookOpeningTime = 1;

const TextInfo kCountStyle{.hasOutline = true, .outlineColor = {255, 0, 0}, .outlineSize = 2};
const TextInfo kClaimStyle{.hasShadow = true, .hasOutline = true};

struct RewardLook
{
    AddType goods;
    const char* frame;
};

RewardLook lookOf(PetRewardType type)
{
    // Indexed by the number of the PetRewardType, so the rows have to stay in the order of that
    // enum: VolcanicProps is 2 and picks the third row.
    constexpr std::array<RewardLook, 4> kLooks{{
        {AddType::Coins, "free_coins_gold.png"},
        {AddType::WildCard, "poker_gold_small_1.png"},
        {AddType::VolcanicCard, "poker_shell_1.png"},
        {AddType::Life, "pack_free.png"},
    }};
    return kLooks.at(static_cast<std::size_t>(type));
}

ImageView* sizedPicture(const std::string& frame, Size size)
{
    auto* picture = make<ImageView>(Picture::frame(frame));
    picture->setSize(size);
    return picture;
}

} // namespace

bool UIPets::init()
{
    setName(CommonData::m_sUIPetsName);
    // Loaded before any picture is made from a frame; leaveStage() removes it again.
    UITools::addSpriteAndTexture(kPetSheet);
    m_pContainer = make<Widget>();
    addChild(m_pContainer, 1);
    // The container must exist by now, since initInfo() adds to it.
    if (!UIDialog::init() || !initInfo(loadLayout("ui/UIPets.csb")))
        return false;
    upInfo();
    openBook();
    return true;
}

// Returns the node with its own type, so that callers can store it straight in a typed field. The
// z is what sorts the siblings by kind.
template <typename T>
T* UIPets::put(T* node, Vec2 place, int z)
{
    node->setPosition(place);
    m_pContainer->addChild(node, z);
    return node;
}

Vec2 UIPets::placeOf(const Node* model) const
{
    // A position counts from the node's parent, so the parent converts it to world space. The
    // offset then moves it along with the centred content: if that is shifted by (100, 0), a model
    // at (50, 80) in the world lands at (150, 80). It needs m_cContentOffset to be set.
    return model->parent()->toWorld(model->position()) + m_cContentOffset;
}

bool UIPets::initInfo(Widget* pattern)
{
    const Widget* top = findWidget(pattern, "Panel_Top");
    const Widget* content = findWidget(pattern, "Panel_Content");
    const Button* closeModel = findWidget<Button>(pattern, "Button_Close");
    if (!top || !content || !closeModel)
        return false;
    // Moves the centre of the template's content to the centre of the visible area. It is set
    // before the first call of placeOf(), which adds it to every place.
    m_cContentOffset = view().visibleRect().center() - content->worldBoundingBox().center();
    m_pPanelTop = make<PetBookBar>(*top);
    m_pContainer->addChild(m_pPanelTop, 1);

    auto* closeButton = put(static_cast<Button*>(closeModel->clone()), placeOf(closeModel), g_nTagButtonClose);
    bindButton(closeButton, [this] { close(); });
    closeButton->setVisible(false);
    // The close button stays hidden until the last group has begun to unfold: the tenth starts at
    // 1 + 0.1 * 9 = 1.9 seconds.
    closeButton->run(sequence(delay(2), show()));

    const int entryCost = entryCostOfLevel(UserData::getInstance()->getActiveStage());
    for (int index = 0; index < PetManager::GroupCount; ++index) {
        // The reward goes in first because initPetInfos() builds the button from it. The animation
        // comes last because it runs on the nodes that initPetInfos() stores.
        m_arrayRewards.at(index) = PetGroupReward::ofGroup(index + 1, entryCost);
        if (!initPetInfos(findWidget(pattern, "Panel_Item_" + std::to_string(index)), index))
            return false;
        m_arrayPetUIInfos.at(index).playAnimation(kBookOpeningTime + 0.1f * static_cast<float>(index));
    }
    return true;
}

bool UIPets::initPetInfos(Widget* item, int index)
{
    const Widget* buttonModel = findWidget(item, "Button_get");
    if (!buttonModel)
        return false;
    // Placed by the centre of the panel's bounds, so the panel's own anchor does not matter.
    m_arrayPetUIInfos.at(index).page = put(make<ImageView>(Picture::frame("notebook_17.png")),
                                           item->worldBoundingBox().center() + m_cContentOffset, g_nTagBg);
    initRewardButton(placeOf(buttonModel), index);
    for (int petIndex = 0; petIndex < PetManager::PetsPerGroup; ++petIndex) {
        if (!initPet(findWidget(item, "Panel_" + std::to_string(petIndex + 1)), index, petIndex))
            return false;
    }
    return true;
}

bool UIPets::initPet(Widget* cell, int index, int petIndex)
{
    const Widget* background = findWidget(cell, "Image_bg");
    const Widget* picture = findWidget(cell, "Image_pets");
    const Widget* star = findWidget(cell, "Image_Star");
    const Widget* count = findWidget(cell, "Label_Count");
    if (!background || !picture || !star || !count)
        return false;

    // The same numbering as in showCollection(), counted from 1: index 2 and petIndex 1 give 2 * 4
    // + 1 + 1 = 10, so the picture is pets_10.png.
    const std::string id = std::to_string(index * PetManager::PetsPerGroup + petIndex + 1);
    PetUIInfos::Pet& pet = m_arrayPetUIInfos.at(index).pets.at(petIndex);
    // Adding the group's index keeps the backgrounds within 10 to 19 and the pictures within 100
    // to 109, so the kinds never mix in the drawing order.
    pet.background = put(background->clone(), placeOf(background), g_nTagPetBg + index);
    pet.picture = put(sizedPicture("pets_" + id + ".png", picture->size()), placeOf(picture), g_nTagPet + index);
    pet.star = put(star->clone(), placeOf(star), g_nTagPetStar);
    // Starts empty; upInfo() fills in the number once all groups exist.
    pet.count =
        put(make<Text>("", GameData::getInstance()->getSlimNumFontName(), 42.0f), placeOf(count), g_nTagPetCount);
    pet.count->setName("Label_Count" + id);
    UITools::setTextInfo(pet.count, kCountStyle);
    return true;
}

void UIPets::initRewardButton(Vec2 place, int index)
{
    constexpr Size kIconSize{57, 59};
    constexpr float kGap = 10;
    PetUIInfos& infos = m_arrayPetUIInfos.at(index);
    const auto [type, count] = m_arrayRewards.at(index);

    infos.button = put(make<Button>(Picture::frame("play_0a.png")), place, g_nTagButton);
    infos.button->setName("Button_get" + std::to_string(index + 1));
    infos.button->setSize({250, 130});
    infos.button->setZoomsOnPress(true);
    // Takes the index by value, since the click comes long after this method has returned.
    infos.button->setOnClick([this, index] { playRewardAnimation(index); });

    infos.claimText = put(make<Text>(), place + Vec2{0, 30}, g_nTagButtonLabelGet);
    setLabel(infos.claimText, localized("get_text"), kClaimStyle, 40)->setVisible(false);

    // Made before the icon, whose place depends on the width of this text.
    Text* amount = setNumberLabel(make<Text>(), std::to_string(count), CommonData::m_cTextInfoButtonGreen, 60);
    amount->setAnchor({0, 0.5f});
    // With an amount 80 wide, the icon's centre is 50 left of the given place and the text starts
    // 38.5 right of that centre, which leaves a gap of 10 between them.
    const Vec2 iconPlace = place - Vec2{amount->size().width / 2 + kGap, 0};
    // Adding the type gives icons with the same picture the same z, so they lie next to each other
    // in the drawing order.
    infos.rewardIcon =
        put(sizedPicture(lookOf(type).frame, kIconSize), iconPlace, g_nTagButtonImage + static_cast<int>(type));
    infos.rewardAmount = put(amount, iconPlace + Vec2{kIconSize.width / 2 + kGap, 0}, g_nTagButtonLabelPrice);
}

void UIPets::openBook()
{
    // Has to stay in scope until the animation below has been created.
    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    auto* book = make<Sprite>();
    book->setScale(2);
    book->setPosition(view().visibleRect().center());
    addChild(book);
    book->run(Tools::getSimpleAnimate(kBookPictures, 1, kBookPictureCount, kBookOpeningTime, false));
}

void UIPets::upInfo()
{
    // The array counts from 0 but showCollection() from 1, so the group number runs alongside.
    for (int group = 1; const PetUIInfos& infos : m_arrayPetUIInfos)
        infos.showCollection(group++);
}

void UIPets::playRewardAnimation(int index)
{
    // The claim decides whether anything is paid: if it is refused, nothing is credited, saved or
    // animated.
    if (!PetManager::getInstance()->claimRewardOfGroup(index + 1))
        return;
    const auto [type, count] = m_arrayRewards.at(index);
    const AddType goods = lookOf(type).goods;
    // Read before the goods are credited, because the animation is given the old balance and the
    // amount added to it.
    const long long before = ownedGoods(goods);
    if (goods == AddType::Coins)
        Handler_Analytics::getCoinsBonus(count, ANALYTICS_BONUS_ID::Pets);
    creditGoods(goods, count);
    UserData::getInstance()->savaData();
    notifications().post(CommonData::m_sMessageUpCoin);

    // The trade may have left the group short, so counts, dimming and touch are read afresh for
    // all groups.
    upInfo();
    m_pPanelTop->showPanelTop(2.5f);
    playEffect(Sound::ButtonPress);
    // The reward starts at the group's button. The bar may still be sliding in, so the target is
    // the place the counter will have once it is in.
    UITools::playAddAnimation(this, m_pPanelTop->label(goods), goods,
                              {m_arrayPetUIInfos.at(index).button->position(), {}}, m_pPanelTop->landingArea(goods),
                              before, count);
}

void UIPets::leaveStage()
{
    GameDialog::leaveStage();
    notifications().post(CommonData::m_sMessageUpPetButton);
    UITools::removeSpriteAndTexture(kPetSheet);
    // Uses the same pattern and count as openBook(), so changing the constants keeps loading and
    // removal in step.
    for (int number = 1; number <= kBookPictureCount; ++number)
        textures().remove(tarv::StringTools::format(kBookPictures, number));
}
