#pragma once

#include <functional>

namespace tarv {

class PayListener;

/// Gives the player what was bought, and saves. It runs when the purchase succeeds, whatever is open by then, so it
/// holds the offer by value and never the screen.
using PayCredit = std::function<void()>;

/// The manager's record of one listener, used again once that listener has gone.
struct PayListenerUserData
{
    bool m_bIsReleased = false;
    PayListener* m_pOwner = nullptr;
    /// The owner's newest request.
    int m_nRequestId = -1;
};

/// The base of a screen that sells goods for money:
///
///     pay(offer.goodId, [offer] { offer.creditAndSave(); });
class PayListener
{
public:
    /// The id of the next request.
    static inline int g_nID = 0;

    PayListener(const PayListener&) = delete;
    PayListener& operator=(const PayListener&) = delete;

    /// Returns the request's id.
    virtual int pay(int goodId, PayCredit credit = {});

    /// For what the screen shows; the credit has already run. Called in a later frame, if the screen still exists.
    virtual void payResult(int goodId, bool success) = 0;

    void setUserData(PayListenerUserData* record);

protected:
    PayListener();
    virtual ~PayListener();

private:
    friend class PayManager;

    PayListenerUserData* m_pPayRecord = nullptr;
};

/// The listener of a script binding, which shows nothing itself.
class PayLuaListener : public PayListener
{
public:
    void payResult(int, bool) override {}
};

} // namespace tarv
