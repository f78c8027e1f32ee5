/*
 * Builds the slot machine's screen and keeps its buttons, labels and currency counters up to date.
 * init sets up the prize table, then the background and the layout, and only then the widgets,
 * because the later steps read what the earlier ones have stored. While the screen is on stage,
 * notifications about coins and diamonds move the counters. update advances those counters each
 * frame and then lets a spin take its next step.
 */
#include "screens/rewards/slots/UISlotMachine.h"

#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/ScopedPixelFormat.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "framework/widgets/MyScroller.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/common/Flourishes.h"
#include "screens/common/GameDialog.h"
#include "screens/map/UINext.h"
#include "screens/rewards/store/UIBuyDiamond.h"
#include "screens/rewards/store/UIShop.h"

#include <algorithm>

using namespace engine;
using tarv::StringTools;
using tarv::Tools;

namespace {

constexpr const char* kSheet = "ui/UI/Slot";
constexpr float kMachineWidth = 2048;
constexpr int kLineZ = 100;
constexpr int kLargeFont = 80;
constexpr float kIconGap = 10;
constexpr int kBundleDiamondIcons = 20;

/// From the bottom row up.
constexpr std::array<const char*, UISlotMachine::kRows> kLineFrames{"line.png", "line_blue.png", "line_red.png"};

/// It runs from the middle of the first reel to the middle of the last.
Widget* makeLine(std::size_t row, Size cell)
{
    auto* line = make<ImageView>(Picture::frame(kLineFrames[row]));
    line->setName(kLineFrames[row]);
    line->setAnchor({0, 0.5f});
    line->setSize({2 * cell.width, line->size().height});
    // With cells 200 wide and 150 high, the line of row 1 starts at (100, 225) and, being 400
    // long, ends at x = 500.
    line->setPosition(cell.at({0.5f, static_cast<float>(row) + 0.5f}));
    line->setVisible(false);
    return line;
}

void fillReel(tarv::MyColumn* column, const std::vector<SlotInfo>& prizes)
{
    for (const SlotInfo& prize : prizes) {
        Widget* picture = prize.makePicture(0.8f * column->size().height);
        picture->setPosition(column->size().center());
        column->pushNode(picture);
    }
    // With a time and a turn count of 0 the reel goes straight to its last prize. The index is
    // size() - 1, so the prizes must not be empty.
    column->playToIndex(static_cast<unsigned>(prizes.size()) - 1, 0, 0);
    column->setChangeColumCallback([](int) { playEffect(Sound::ReelTick); });
}

Text* addCaption(Button* button, const std::string& text, float fontSize)
{
    auto* caption = make<Text>(text, GameData::getInstance()->getNumFontName(), fontSize);
    styleAsCount(caption->renderer());
    button->renderer()->addChild(caption);
    return caption;
}

/// The two lines are centred on the button's face, and drawn a little towards each other.
void stackBetCaptions(const Button* button, Node* lower, Node* upper)
{
    constexpr float kFaceMiddle = 120;
    constexpr float kCloser = 10;
    const float middle = button->size().width / 2;
    lower->setPosition(middle, kFaceMiddle - upper->size().height / 2 + kCloser);
    upper->setPosition(middle, kFaceMiddle + lower->size().height / 2 - kCloser);
}

} // namespace

UISlotMachine::UISlotMachine()
{
    // Paired with the removal in the destructor, so the sheet is held for the screen's whole life,
    // from before init builds any widget.
    UITools::addSpriteAndTexture(kSheet);
}

UISlotMachine::~UISlotMachine()
{
    UITools::removeSpriteAndTexture(kSheet);
}

bool UISlotMachine::init(FROM_SCENE from)
{
    m_eFromScene = from;
    const Sprite* background = addBackground();
    // Has to come before initInfo: initReels shuffles and copies this table, and upInfo shows the
    // coins per spin that are worked out with it.
    initPrizes();
    m_pRoot = addLayout(this, "UISlotMachine");
    // The checks run in this order, so UILayer::init is not reached without a background and a
    // layout. On failure no widget is looked up and no update is scheduled.
    if (!background || !m_pRoot || !UILayer::init())
        return false;

    fitToWindow(background->size());
    startLights();
    initInfo();
    scheduleUpdate();
    return true;
}

void UISlotMachine::enterStage()
{
    UILayer::enterStage();
    // These callbacks capture this, so leaveStage has to forget them before the screen goes.
    notifications().observe(this, CommonData::m_sMessageUpCoin, [this](void* object) { upUserCoin(object); });
    notifications().observe(this, CommonData::m_sMessageUpDiamond, [this](void* object) { upUserDiamond(object); });
    notifications().observe(this, CommonData::m_sMessageBuyDiamondAnimate,
                            [this](void* object) { playBuyDiamondAnimate(object); });
    tarv::MusicManager::getInstance()->playMusic(Sound::SlotMachineMusic, true);
}

void UISlotMachine::leaveStage()
{
    notifications().forgetAll(this);
    UILayer::leaveStage();
}

void UISlotMachine::update(float elapsed)
{
    m_cCoins.advance(elapsed);
    m_cDiamonds.advance(elapsed);
    // Clicks and timers only request a state. The change itself is made here, at most one step per
    // frame.
    upSlotStateDate();
}

Sprite* UISlotMachine::addBackground()
{
    // Lives until the function returns, so it covers the loading of the picture below.
    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    Sprite* background = Sprite::fromFile("ui/UI/changj.jpg");
    if (!background)
        return nullptr;

    const Rect visible = view().visibleRect();
    const Size size = background->size();
    // The larger ratio makes the picture cover the window. For a 1024 x 768 window and a 2048 x
    // 1024 picture the ratios are 0.5 and 0.75; 0.75 gives 1536 x 768, and the sides run over the
    // edges.
    background->setScale(std::max(visible.size.width / size.width, visible.size.height / size.height));
    background->setPosition(visible.center());
    addChild(background, -1);
    return background;
}

void UISlotMachine::fitToWindow(Size background)
{
    const Size visible = view().visibleSize();

    Widget* machine = findWidget(m_pRoot, "Panel");
    // The machine shrinks with a window lower than the background picture, but is never enlarged.
    machine->setScale(std::min(visible.height / background.height, 1.0f));
    // Centres the scaled width: at scale 0.5 in a window 1200 wide, x is (1200 - 1024) / 2 = 88.
    // In a narrower window x turns negative and both sides are cut equally.
    machine->setPosition((visible.width - kMachineWidth * machine->scale()) / 2, 0);

    Widget* bar = findWidget(m_pRoot, "Panel_Top");
    // A narrow window shrinks the whole bar with its contents; a wide one only lengthens it, so
    // the buttons and labels keep their size.
    if (visible.width < background.width)
        bar->setScale(visible.width / background.width);
    else
        bar->setSize({visible.width, bar->size().height});
    bar->setPosition(0, visible.height - bar->size().height);
}

void UISlotMachine::startLights()
{
    constexpr int kFrames = 10;
    constexpr float kCycleTime = 2;
    // All three lights share one frame count and one cycle time, which keeps them in step.
    for (const auto& [image, frames] :
         {std::pair{"Image_Round", "round%d.png"}, {"Image_Left", "Lileft%d.png"}, {"Image_Right", "Liright%d.png"}})
        findWidget(m_pRoot, image)
            ->renderer()
            ->run(repeatForever(Tools::getSimpleAnimate(frames, 1, kFrames, kCycleTime)));
}

void UISlotMachine::initInfo()
{
    initTopBar();
    initReels();
    initControls();
    // Comes last, since it writes to the bet caption and centres the coin image, both of which
    // initControls stores.
    upInfo();
}

void UISlotMachine::initTopBar()
{
    const UserData* player = UserData::getInstance();
    Widget* bar = findWidget(m_pRoot, "Panel_Top");

    m_pCloseButton = bindButton(findWidget<Button>(bar, "Button_Close"), [this] { clickClose(); });
    m_pBuyCoinButton = bindButton(findWidget<Button>(bar, "Button_BuyCoin"), [] {
        // Only a shop that is already open blocks this button, while the diamond button below asks
        // without naming a dialog.
        if (!isDialogShown(CommonData::m_sUIShopName))
            openDialog(UIShop::create());
    });
    m_pBuyDiamondButton = bindButton(findWidget<Button>(bar, "Button_BuyDiamond"), [] {
        if (!isDialogShown())
            openDialog(UIBuyDiamond::create());
    });
    // Below the unlocking stage the button is hidden, except in debug mode.
    m_pBuyDiamondButton->setVisible(CommonData::m_bIsDebug ||
                                    player->getActiveStage() >= CommonData::m_nUnlockSlotLevel);

    const auto counterLabel = [bar](const char* name) {
        return setNumberLabel(findWidget<Text>(bar, name), "", CommonData::m_cTextInfoUserInfo);
    };
    // The labels start out empty; their first numbers come from the balances handed over here.
    m_cCoins.attach(counterLabel("Label_Coin"), player->getCurrentCoin(), {});
    m_cDiamonds.attach(counterLabel("Label_Diamond"), player->getCurrentDiamond(),
                       CurrencyCounter::diamondManner(nullptr));
}

void UISlotMachine::initReels()
{
    Widget* window = findWidget(m_pRoot, "Panel_Props");
    const Size cell{window->size().width / kReels, window->size().height / kRows};
    m_pScroller = tarv::MyScroller::create(tarv::MyColumPlaceType::Horizontal, cell, kRows);
    window->addChild(m_pScroller);

    for (std::size_t reel = 0; reel < kReels; ++reel) {
        // The column must hold the prizes in the order kept for the same reel, because a stop
        // index is used both to turn the column and to look up the winning prize.
        orderReel(reel);
        fillReel(m_pScroller->createColum(), m_arrayColumSlotInfos[reel]);
    }
    for (std::size_t row = 0; row < kRows; ++row) {
        m_arrayLines[row] = makeLine(row, cell);
        window->addChild(m_arrayLines[row], kLineZ);
    }
}

void UISlotMachine::initControls()
{
    m_pSpinButton = bindButton(findWidget<Button>(m_pRoot, "Button_Spin"), [this] { clickSpin(); });
    m_pSpinButton->setTitle(kSpinTitle);
    m_pSpinButton->title()->setFont(GameData::getInstance()->getNumFontName());
    UITools::setButtonInfo(m_pSpinButton, CommonData::m_cTextInfoButtonGreen, kLargeFont);
    m_pSpinButton->title()->setY(m_pSpinButton->size().height / 2 + 20);

    m_pBetButton = bindButton(findWidget<Button>(m_pRoot, "Button_Bet"), [this] { clickBet(); });
    Text* word = addCaption(m_pBetButton, "Bet", 62);
    m_pBetText = addCaption(m_pBetButton, "x1", 88);
    stackBetCaptions(m_pBetButton, word, m_pBetText);

    m_pGetCoinImage = findWidget(m_pRoot, "Image_GetCoin");
}

void UISlotMachine::upInfo()
{
    Widget* costIcon = findWidget(m_pRoot, "Image_18");
    Text* cost = findWidget<Text>(m_pRoot, "Label_20");
    cost->setText(StringTools::toString(getSpinCost()));
    cost->setFont(GameData::getInstance()->getNumFontName());
    cost->setFontSize(32);
    cost->setOutline(kBlack, 1);
    // The width of the text changes with the bet, so the icon and the number are centred anew on
    // each call. The coin panel below needs the same.
    centerInRow(cost->parent(), {{costIcon}, {cost, kIconGap}});

    m_pBetText->setText(StringTools::format("x%d", m_nBet));

    Widget* coinPanel = findWidget(m_pRoot, "Panel_GetCoin");
    Text* coins = setNumberLabel(findWidget<Text>(coinPanel, "Label_CoinCount"), StringTools::toString(getSpinCoins()),
                                 CommonData::m_cTextInfoButtonGreen, kLargeFont);
    centerInRow(coinPanel, {{m_pGetCoinImage}, {coins, kIconGap}});
}

void UISlotMachine::setButtonCanClick(bool canClick, bool dim)
{
    // The bet has to stay locked during a spin: the rows are worked out once for payment and again
    // for display, and both read m_nBet. Closing and buying are locked along with it.
    for (Button* button : {m_pBetButton, m_pCloseButton, m_pSpinButton, m_pBuyCoinButton, m_pBuyDiamondButton})
        button->setTouchEnabled(canClick);
    // The two buying buttons lose their touch but keep their brightness. Unlocking restores full
    // brightness whatever dim says.
    for (Button* button : {m_pBetButton, m_pCloseButton, m_pSpinButton})
        Tools::switchColorBrightness(button, dim && !canClick, kDimmed);
}

void UISlotMachine::upUserCoin(const void* object)
{
    // The balance is read from the player's data; the notification's object is only passed on to
    // the counter.
    m_cCoins.follow(UserData::getInstance()->getCurrentCoin(), object);
}

void UISlotMachine::upUserDiamond(const void* object)
{
    m_cDiamonds.follow(UserData::getInstance()->getCurrentDiamond(), object);
}

void UISlotMachine::playBuyDiamondAnimate(const void* object)
{
    // UIBuyDiamond posts this message after its bundle is credited, so the balances read below
    // already include the purchase.
    playDiamondBundleShower(this, kBundleDiamondIcons);
    upUserCoin(object);
    upUserDiamond(object);
}

void UISlotMachine::clickClose() const
{
    // Any origin other than LibraMap leads to the main map.
    UINext::open(m_eFromScene == FROM_SCENE::LibraMap ? NEXT_SCENE::LibraMap : NEXT_SCENE::MainMap);
}
