/*
 * Asks for a rating with two buttons. Both close the dialog, but only yes opens the rating and
 * clears the flag for asking. The dialog springs in from a shrunken state.
 */
#include "screens/level/UIContact.h"

#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "framework/tools/Tools.h"
#include "platform/ads/Handler_Advertise.h"
#include "progress/player/UserData.h"

using namespace engine;

bool UIContact::init()
{
    if (!GameDialog::init(CommonData::m_sUIContactName, "UIContact"))
        return false;
    initInfo();
    popIn();
    // Tied to the exit and not to a button, so the message goes out whichever answer closed the
    // dialog.
    setOnExit([] { notifications().post(CommonData::m_sMessageUIWinNextInfo); });
    return true;
}

void UIContact::initInfo()
{
    setBodyText("Label_Content", "show_contact");
    setButtonTitle(bind("Button_Later", [this] { close(); }), localized("no"), CommonData::m_cTextInfoButtonBlue);
    setButtonTitle(bind("Button_Contact", [this] { rate(); }), localized("yes"));
}

void UIContact::popIn()
{
    constexpr float kSpringPeriod = 0.7f;
    // Must be built before the root is shrunk below, because it takes the root's present position
    // and scale as its goals. Built later, it would end at the small size.
    Action* spring = together(show(), easeElasticOut(moveTo(0.5f, root()->position()), kSpringPeriod),
                              easeElasticOut(scaleTo(0.5f, root()->scale()), kSpringPeriod));
    tarv::Tools::adjustmentNodeScale(root(), 0.1f, kCenter);
    root()->setVisible(false);
    root()->run(spring);
}

void UIContact::rate()
{
    close();
    Handler_Advertise::ZEMB_rateTheApp();
    UserData::getInstance()->setIsShowContact(false);
}
