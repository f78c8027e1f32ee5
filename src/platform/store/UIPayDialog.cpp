/*
 * Forwards a purchase and its outcome to the listener PayManager holds at that moment, looking it
 * up afresh on each call.
 */
#include "platform/store/UIPayDialog.h"

#include "platform/store/PayManager.h"

namespace tarv {

void UIPayDialog::pay(int goodId)
{
    if (PayLuaListener* listener = PayManager::getInstance()->getPayLuaListener())
        listener->pay(goodId);
}

void UIPayDialog::payResult(int goodId, bool success)
{
    if (PayLuaListener* listener = PayManager::getInstance()->getPayLuaListener())
        listener->payResult(goodId, success);
}

} // namespace tarv
