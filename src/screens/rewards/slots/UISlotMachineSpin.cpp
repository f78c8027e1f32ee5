/*
 * Runs a spin as a small state machine. Clicks and timers leave a request through changleState,
 * and upSlotStateDate carries it out on the next update if the present state allows it. The path
 * is Idle, Begin, Spinning, optionally Stopping, then Paying, and finishSpin leads back to Idle
 * through reSetState.
 */
#include "engine/actions/Actions.h"
#include "framework/tools/Tools.h"
#include "framework/widgets/MyScroller.h"
#include "progress/player/UserData.h"
#include "screens/common/GameDialog.h"
#include "screens/rewards/slots/UISlotMachine.h"
#include "screens/rewards/store/UIBuyDiamond.h"

using namespace engine;
using tarv::MyColumn;

namespace {

/// Seconds from the start of a spin.
constexpr float kReelsStart = 0.1f;
constexpr float kStopOffered = 0.5f;
// 4.6 seconds; the last reel comes to rest at 0.1 + 2 + 1.5 = 3.6.
constexpr float kResultShown = UISlotMachine::kReels + 1.6f;
/// Seconds from a press on Stop.
constexpr float kEarlyResultShown = UISlotMachine::kReels * 0.3f;

/// Each reel runs a second and three turns longer than the one to its left.
void spinReel(MyColumn* column, int place, unsigned stop)
{
    column->run(sequence(delay(kReelsStart),
                         call([=] { column->playToIndex(stop, static_cast<float>(place) + 1.5f, 3 * place + 3); })));
}

void brakeReel(MyColumn* column, int place, unsigned stop)
{
    const float time = 0.2f * static_cast<float>(place);
    // Drops a start that is still waiting, so it cannot send the reel off again after the brake.
    column->stopAllActions();
    column->run(sequence(delay(0.1f * static_cast<float>(place)), call([=] {
                             // A reel that would stop sooner by itself is left alone. The last
                             // reel brakes after 0.2 seconds for 0.4 more, so it rests by 0.6,
                             // ahead of kEarlyResultShown at 0.9.
                             if (time < column->getPlayTimeLeft())
                                 column->playToIndex(stop, time, 0);
                         })));
}

} // namespace

void UISlotMachine::clickBet()
{
    // Goes round 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1.
    m_nBet = m_nBet % m_nMaxBet + 1;
    upInfo();
}

void UISlotMachine::clickSpin()
{
    if (isDialogShown(CommonData::m_sUIBuyDiamondName))
        return;
    // Presses in the other states do nothing, so one press cannot start two spins.
    if (m_eSlotState == BtnType::Idle)
        changleState(BtnType::Begin);
    else if (m_eSlotState == BtnType::Spinning)
        changleState(BtnType::Stopping);
}

void UISlotMachine::changleState(BtnType state)
{
    // While the result is shown requests are dropped; reSetState is what leaves Paying.
    if (m_eSlotState != BtnType::Paying)
        m_eNextState = state;
}

void UISlotMachine::upSlotStateDate()
{
    using enum BtnType;
    if (m_eSlotState == Idle && m_eNextState == Begin) {
        m_eSlotState = Begin;
        handleBeginPlay();
    } else if (m_eSlotState == Spinning && m_eNextState == Stopping) {
        m_eSlotState = Stopping;
        handleStopPlay();
    } else if ((m_eSlotState == Spinning || m_eSlotState == Stopping) && m_eNextState == Paying) {
        m_eSlotState = Paying;
        playRewardAnimation(0);
    }
}

void UISlotMachine::reSetState()
{
    m_eSlotState = m_eNextState = BtnType::Idle;
    setButtonCanClick(true, true);
}

void UISlotMachine::handleBeginPlay()
{
    hideLines();
    UserData* player = UserData::getInstance();
    if (player->getCurrentDiamond() < getSpinCost()) {
        openDialog(UIBuyDiamond::create());
        // Without this the state would stay at Begin, and the Spin button would do nothing from
        // then on.
        reSetState();
        return;
    }

    player->addCurrentDiamond(-getSpinCost());
    // Done before the reward is credited, so the counter shows the cost alone and does not give
    // the result away.
    m_cDiamonds.refresh(player->getCurrentDiamond());
    setButtonCanClick(false, true);
    // The stops must be drawn first, because both the reels and the reward read them.
    drawStops();
    moveReels(spinReel);
    handReward();
    run(sequence(delay(kStopOffered), call([this] { offerStop(); }), delay(kResultShown - kStopOffered),
                 call([this] { changleState(BtnType::Paying); })));
}

void UISlotMachine::moveReels(ReelMove move) const
{
    for (std::size_t reel = 0; reel < kReels; ++reel)
        move(m_pScroller->getColumns()[reel], static_cast<int>(reel), m_arrayStopIndex[reel]);
}

void UISlotMachine::offerStop()
{
    m_pSpinButton->setTitle(kStopTitle);
    m_pSpinButton->setTouchEnabled(true);
    tarv::Tools::switchColorBrightness(m_pSpinButton, false, kDimmed);
    // Set directly, not requested: from here on a press means Stop, and a request for Paying is
    // accepted.
    m_eSlotState = BtnType::Spinning;
}

void UISlotMachine::handleStopPlay()
{
    moveReels(brakeReel);
    setButtonCanClick(false, true);
    // Cancels the timer set when the spin began, leaving the shorter one below to ask for Paying.
    stopAllActions();
    run(sequence(delay(kEarlyResultShown), call([this] { changleState(BtnType::Paying); })));
}
