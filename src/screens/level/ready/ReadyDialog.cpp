/*
 * Fills the dialog shown before a level and handles its close button and booster choices. `init`
 * prepares the level's data first, because the panels and booster buttons read from it. Clicks
 * bound through `bindClick` pass one shared check, and a booster click either toggles the choice
 * or leads to the shop.
 */
#include "screens/level/ready/ReadyDialog.h"

#include "board/data/GamePlayData.h"
#include "core/text/StringTools.h"
#include "engine/ui/ImageView.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/level/Lettering.h"
#include "screens/level/UIBuyProps.h"

using namespace engine;
using tarv::UIManager;

bool ReadyDialog::init(std::string_view name, GAME_MODE mode, int level, int bestStars)
{
    if (!GameDialog::init(name, "UIGameReady"))
        return false;
    m_nLevel = level;
    GamePlayData::getInstance()->init(mode, level);
    initInfo(bestStars);
    return true;
}

void ReadyDialog::initInfo(int bestStars)
{
    bindClick("Button_Close", [this] { clickClose(); });
    bindClick("Button_Multiple", [this] { clickMultiple(); });
    bindClick("Button_Retry", [this] {
        if (!isDialogShown(CommonData::m_sUIShopName))
            clickPlay();
    });
    setButtonTitle(widget<Button>("Button_Retry"), localized("play"));
    for (const BoosterButton& button : kBoosterButtons) {
        // The reference to `button` may outlive the loop, since it points into a static table.
        bindClick(button.name, [this, &button] {
            if (!isDialogShown(CommonData::m_sUIBuyPropsName))
                clickBooster(Booster::of(button.type), button.offerWait);
        });
    }

    for (int star = 1; star <= UserData::MaxStars; ++star)
        widget("Panel_Star", tarv::StringTools::format("Image_Star_%d", star))->setVisible(star <= bestStars);
    for (const char* mark : {"Image_AniCoin", "Image_AniFree"}) {
        widget(mark)->setVisible(false);
        widget(mark)->setOpacity(0);
    }
    initLevelPanel();
    initMultipleButton();
    upPropsBtnInfo();
    upInfoWithMultipe();
}

void ReadyDialog::initLevelPanel()
{
    const TextInfo& style = CommonData::m_cTextInfoTitleWood;
    Widget* panel = widget("Panel_Level");
    // Moving the position to the middle before changing the anchor keeps the panel where it is. A
    // 200 by 100 panel anchored at its lower left corner in (300, 400) gets the position (400,
    // 450).
    panel->setPosition(panel->boundingBox().center());
    panel->setAnchor(kCenter);

    const std::string level = std::to_string(GamePlayData::getInstance()->getCurrentStage());
    centerInRow(panel, {{setTitle("Label_Level_Name", "stage", 120)},
                        {setNumberLabel(widget<Text>("Label_Level"), level, style, 100), 40}});
    Text* bet = setLabel(widget<Text>("Label_ShowMultipe"), "", style, 100);
    bet->setX(panel->size().width / 2);
    bet->setVisible(false);
}

// The check is made at the time of the click, so `stopInput` also silences buttons bound long
// before.
void ReadyDialog::bindClick(std::string_view button, std::function<void()> onClick)
{
    bind(button, [this, onClick = std::move(onClick)] {
        if (getIsCanClick())
            onClick();
    });
}

bool ReadyDialog::getIsCanClick() const
{
    return m_bIsCanClick && !getIsIntroducingBet();
}

void ReadyDialog::onBack()
{
    if (getIsCanClick())
        leave();
}

/// Unlike the back key, it forgets the chosen boosters.
void ReadyDialog::clickClose()
{
    // Comes first, so that further clicks are ignored while the dialog closes.
    stopInput();
    GamePlayData::getInstance()->resetInterCard();
    leave();
}

void ReadyDialog::clickBooster(const Booster& booster, float offerWait)
{
    // A chosen booster can be dropped whatever the stock. Choosing one takes as many as the bet:
    // with a bet of 3 and a stock of 2, the shop is offered instead.
    if (!booster.isChosen() && booster.stock() < getBet()) {
        offerBooster(booster, offerWait);
        return;
    }
    booster.setChosen(!booster.isChosen());
    upPropsBtnInfo();
}

void ReadyDialog::offerBooster(const Booster& booster, float wait)
{
    UIManager::getInstance()->replaceDialog(this, UIBuyProps::create(booster.type, m_nLevel, false), true, nullptr,
                                            true, UIManager::kCloseTime, wait);
}

void ReadyDialog::upPropsBtnInfo()
{
    for (const BoosterButton& button : kBoosterButtons) {
        const Booster& booster = Booster::of(button.type);
        widget<ImageView>(button.name, "Image_Use")
            ->setPicture(Picture::frame(booster.isChosen() ? "correct.png" : "small_button_2.png"));
        auto* count = widget<Text>(button.name, "Label_Count");
        // A chosen booster shows the tick in place of its count, but the count is still updated
        // for when the choice is undone.
        count->setVisible(!booster.isChosen());
        showStock(count, booster.stock());
    }
}
