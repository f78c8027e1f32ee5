/*
 * Works out what it costs to start a level, shows that price and charges it. priceAt splits the
 * bet into lives and coins, and both the price panels and the play button go by its result. When
 * the coins suffice, the price is paid, the chosen boosters are used up and input is stopped. The
 * player's data is then saved, marks with the spent amounts float away, and the board opens after
 * a wait that depends on what was spent.
 */
#include "board/data/GamePlayData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/common/Arranging.h"
#include "screens/level/LevelExits.h"
#include "screens/level/ready/ReadyDialog.h"
#include "screens/rewards/store/UIShop.h"

using namespace engine;
using tarv::StringTools;

namespace {

struct StartPrice
{
    int lives = 0;
    int coins = 0;
};

int newestLevelCost()
{
    return GamePlayData::getInstance()->getStartNeedCoin(UserData::getInstance()->getActiveStage());
}

/// A life for each unit of the bet. Coins stand in for those that the player lacks.
StartPrice priceAt(int bet)
{
    // With a bet of 3, a level cost of 100 and 1 life, the price is 1 life and 200 coins. With 5
    // lives it is 3 lives and no coins.
    const int lives = std::min(UserData::getInstance()->getLifeCount(), bet);
    // Without a life the price is in coins alone and is not built from newestLevelCost.
    if (lives < 1)
        return {.coins = GamePlayData::getInstance()->getStartNeedCoin()};
    return {lives, newestLevelCost() * (bet - lives)};
}

// The caller must have checked the coins, as nothing here refuses a price that is too high.
void pay(StartPrice price)
{
    if (price.lives > 0) {
        Handler_Analytics::useATool(ANALYTICS_TOOL::StartLevelFree, 0);
        playEffect(Sound::LifeSpent);
    } else {
        TaskManager::getInstance()->useCoin(price.coins);
        Handler_Analytics::useATool(ANALYTICS_TOOL::StartLevel, price.coins);
    }
    // Both lines run for every price, since the part that is not used is 0 and changes nothing.
    UserData::getInstance()->addLifeCount(-price.lives);
    UserData::getInstance()->addCurrentCoin(-price.coins);
}

Node* icon(Widget* panel, const char* name)
{
    Widget* image = findWidget(panel, name);
    image->setSize({70, 70});
    return image;
}

Node* figure(Widget* panel, const char* name, const std::string& text)
{
    return setNumberLabel(findWidget<Text>(panel, name), text, CommonData::m_cTextInfoDialogText, 60);
}

void floatAway(Widget* mark, int spent, float wait)
{
    // The text is set first because its width decides where the mark goes. In a parent 400 wide, a
    // text 90 wide puts the mark at 150, which leaves room for both.
    const Text* count =
        setCountLabel(findWidget<Text>(mark, "Label_Count"), "-" + StringTools::toThousandPlaceString(spent));
    mark->setX((mark->parent()->size().width - count->size().width - 10) / 2);
    mark->run(sequence(delay(wait), together(show(), moveBy(0.3f, {0, 100}), fadeIn(0.3f)),
                       together(moveBy(0.2f, {0, 50}), fadeOut(0.2f))));
}

} // namespace

void ReadyDialog::upInfoWithMultipe()
{
    m_pMultipleCount->setText(StringTools::format("x%d", getBet()));
    const StartPrice price = priceAt(getBet());
    // This is all that the player owns, not the price: with 5 lives and a bet of 2, the panels
    // show 5. The coins below are the price.
    const std::string lives = std::to_string(UserData::getInstance()->getLifeCount());
    const std::string coins = StringTools::toThousandPlaceString(price.coins);

    Widget* inCoins = widget("Panel_Info_NoLife");
    // The conditions of the three panels exclude each other, so one price never shows two of them.
    // The hidden ones are filled in as well.
    inCoins->setVisible(price.lives == 0);
    Text* cost = setLabel(findWidget<Text>(inCoins, "Label_Cost"), localized("cost") + ":",
                          CommonData::m_cTextInfoDialogText, 60);
    centerInRow(inCoins, {{cost}, {icon(inCoins, "Image_Coin"), 10}, {figure(inCoins, "Label_Price", coins), 10}});

    Widget* inBoth = widget("Panel_Info_UseLifeAndCoin");
    inBoth->setVisible(price.lives > 0 && price.coins > 0);
    centerInRow(inBoth, {{icon(inBoth, "Image_Free")},
                         {figure(inBoth, "Label_Free", lives), 10},
                         {icon(inBoth, "Image_Coin"), 20},
                         {figure(inBoth, "Label_Price", coins), 10}});

    Widget* inLives = widget("Panel_Info_HaveLife");
    inLives->setVisible(price.lives > 0 && price.coins == 0);
    centerInRow(inLives, {{icon(inLives, "Image_Coin")}, {figure(inLives, "Label_Free", lives), 10}});
}

void ReadyDialog::clickPlay()
{
    // Worked out again at the click, since the lives may have changed after the panels were last
    // filled. The copy is kept because after paying, priceAt could give another result.
    const StartPrice price = priceAt(getBet());
    // Only coins can fall short, as priceAt never asks for more lives than the player has.
    if (UserData::getInstance()->getCurrentCoin() < price.coins) {
        Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::LackOfCoins);
        tarv::UIManager::getInstance()->showDialog(UIShop::create());
        return;
    }
    pay(price);
    const bool isMixed = price.lives > 0 && price.coins > 0;
    // The value goes to analytics only and has no effect on what the boosters cost.
    useChosenBoosters(isMixed ? GamePlayData::getInstance()->getStartNeedCoin() : 2 * newestLevelCost());
    widget("Button_Retry")->setTouchEnabled(false);
    // From here on the price is paid, so a second tap during the animation must not pay it again.
    stopInput();
    playGoToGameAnimation(price.lives, price.coins);
}

void ReadyDialog::useChosenBoosters(int reportedValue)
{
    for (const BoosterButton& button : kBoosterButtons) {
        const Booster& booster = Booster::of(button.type);
        if (booster.isChosen()) {
            Handler_Analytics::useATool(button.tool, reportedValue);
            // Takes one piece per unit of the bet, so at a bet of 3 each chosen booster loses 3.
            // clickMultiple checks the stock against the same number.
            booster.addStock(-getBet());
        }
    }
}

void ReadyDialog::playGoToGameAnimation(int lives, int coins)
{
    UserData* player = UserData::getInstance();
    // Saved before the animation, so that what was spent stays spent if the game is closed while
    // it runs.
    player->savaData();

    float wait = 0;
    if (lives > 0) {
        floatAway(widget("Image_AniFree"), lives, 0);
        wait = 0.5f;
    }
    if (coins > 0) {
        // When both are spent, the lives start at 0 and the coins at 0.2 seconds. The wait then
        // grows to 0.7, just when the coins' half second of floating ends.
        floatAway(widget("Image_AniCoin"), coins, wait - 0.3f);
        wait += 0.2f;
    }
    run(sequence(delay(wait), call(goToBoard)));
    // Shows the lives that are left after paying. The panel for coins alone has no such count to
    // refresh.
    for (const char* panel : {"Panel_Info_HaveLife", "Panel_Info_UseLifeAndCoin"})
        widget<Text>(panel, "Label_Free")->setText(std::to_string(player->getLifeCount()));
}
