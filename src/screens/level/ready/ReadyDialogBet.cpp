/*
 * Lets the player choose the bet on the ready dialog and shows what was chosen. The bet itself is
 * kept in GamePlayData, and the methods here read it back through getBet. A click moves it up one
 * step or wraps it to 1, unless a chosen booster has too little stock. After that the price is
 * refreshed and the level panel turns over to show the bet for a moment. A flag in UserData
 * decides whether the button is there from the start or first flies in from the middle of the
 * screen.
 */
#include "board/data/GamePlayData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/level/ready/ReadyDialog.h"

using namespace engine;

namespace {

constexpr float kWidestBetText = 800;

Text* addCaption(Button* button, const std::string& text, float fontSize)
{
    Text* caption = setCountLabel(make<Text>(), text);
    caption->setFontSize(fontSize);
    caption->setX(button->size().width / 2);
    button->renderer()->addChild(caption);
    return caption;
}

Action* jiggleForever()
{
    // Each amount gives a wide squash and then a tall one: 0.12 goes to 1.12 by 0.88, then to 0.88
    // by 1.12.
    std::vector<Action*> squashes;
    for (const float amount : {0.12f, 0.09f, 0.06f, 0.03f}) {
        squashes.push_back(scaleTo(0.1f, 1 + amount, 1 - amount));
        squashes.push_back(scaleTo(0.1f, 1 - amount, 1 + amount));
    }
    // The last squash ends at 0.97 by 1.03, so a closing step restores the scale of 1. One round
    // takes 0.5 + 0.8 + 0.1 + 2.5 = 3.9 seconds.
    return repeatForever(sequence(delay(0.5f), sequence(squashes), scaleTo(0.1f, 1), delay(2.5f)));
}

Action* turnOver(std::function<void()> changeSide)
{
    // changeSide runs while the scale is 0, so the swap of the contents can't be seen.
    return sequence(together(skewTo(0.2f, {90, 0}), scaleTo(0.2f, 0)), call(std::move(changeSide)),
                    together(skewTo(0.2f, {0, 0}), scaleTo(0.2f, 1)));
}

} // namespace

int ReadyDialog::getBet()
{
    return static_cast<int>(GamePlayData::getInstance()->getBaseMultiple());
}

bool ReadyDialog::getIsBetOffered() const
{
    return CommonData::m_bIsDebug || m_nLevel >= CommonData::m_nUnlockMultipeButton;
}

bool ReadyDialog::getIsIntroducingBet() const
{
    return !CommonData::m_bIsDebug && getIsBetOffered() && UserData::getInstance()->getIsPlayMultipeButtonAnimation();
}

void ReadyDialog::initMultipleButton()
{
    m_pMultipleButton = widget<Button>("Button_Multiple");
    m_pMultipleButton->renderer()->setCascadesOpacity(true);
    Text* word = addCaption(m_pMultipleButton, "Bet", 38);
    m_pMultipleCount = addCaption(m_pMultipleButton, "x9", 58);
    m_pMultipleCount->setName("Count");
    const float wordHeight = word->size().height;
    const float countHeight = m_pMultipleCount->size().height;
    // Centres both texts in a band 90 high that starts at 30. Heights of 40 and 50 give a base of
    // 30, the word at 55 and the count at 85; the 5 and the 10 draw them 15 closer together.
    const float base = (90 - wordHeight - countHeight) / 2 + 30;
    word->setY(base + wordHeight / 2 + 5);
    m_pMultipleCount->setY(base + wordHeight + countHeight / 2 - 10);

    // The flag means that the introduction is still to be played, so until then the button stays
    // hidden.
    const bool isKnown = !UserData::getInstance()->getIsPlayMultipeButtonAnimation();
    m_pMultipleButton->setVisible(getIsBetOffered() && isKnown);
    if (m_pMultipleButton->isVisible())
        m_pMultipleButton->run(jiggleForever());
    else if (getIsBetOffered())
        run(sequence(delay(1), call([this] { introduceMultipleButton(); })));
}

void ReadyDialog::introduceMultipleButton()
{
    Button* button = m_pMultipleButton;
    // Read before the button is moved, as the flight must end here.
    const Vec2 home = button->position();
    button->setPosition(tarv::Tools::getRelativePosition(view().visibleRect().center(), this, button->parent()));
    button->setScale(0);
    button->run(sequence(together(show(), fadeIn(0.5f), scaleTo(0.5f, 3)), delay(1.5f),
                         together(moveTo(0.5f, home), scaleTo(0.5f, 1)), call([button] {
                             button->run(jiggleForever());
                             // Cleared only after the flight, so an introduction that is cut short
                             // stays due.
                             UserData::getInstance()->setIsPlayMultipeButtonAnimation(false);
                         })));
}

void ReadyDialog::clickMultiple()
{
    const int next = getBet() < CommonData::m_nMaxMultipe ? getBet() + 1 : 1;
    for (const BoosterButton& button : kBoosterButtons) {
        const Booster& booster = Booster::of(button.type);
        // A chosen booster costs one piece per unit of the bet. With 2 in stock, a step to 3
        // offers the booster and leaves the bet at 2.
        if (booster.isChosen() && booster.stock() < next) {
            offerBooster(booster, 0.2f);
            return;
        }
    }
    // Must be set before the two calls below, which both read it through getBet.
    GamePlayData::getInstance()->setBaseMultiple(static_cast<float>(next));
    upInfoWithMultipe();
    playMultipeAnimate();
}

void ReadyDialog::playMultipeAnimate()
{
    auto* bet = widget<Text>("Label_ShowMultipe");
    const auto showSide = [this, bet](bool isBet) {
        widget("Label_Level_Name")->setVisible(!isBet);
        widget("Label_Level")->setVisible(!isBet);
        bet->setVisible(isBet);
        bet->setText(localized(tarv::StringTools::format("MultipeInfo%d", getBet())));
        // Only shrinks: a width of 1000 gives 0.8, while 600 stays at 1.
        bet->setScale(std::min(kWidestBetText / bet->size().width, 1.0f));
    };
    Widget* panel = widget("Panel_Level");
    // Quick clicks would otherwise leave two turns working on the same panel.
    panel->stopAllActions();
    panel->run(sequence(turnOver([=] { showSide(true); }), delay(0.7f), turnOver([=] { showSide(false); })));
}
