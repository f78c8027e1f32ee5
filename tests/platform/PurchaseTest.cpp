/*
 * Checks that a payment is credited once, to the offer it was made for. A screen passes a credit
 * callback along with its request, and Java's answer comes back through the hub and is delivered
 * on a later frame. Credits ("+shop5") and notices to the screen ("shop got 5") go into one
 * string, so their order can be compared.
 */
#include "platform/PlatformTest.h"
#include "platform/store/PayManager.h"

using namespace tarv;

class PurchaseTest : public PlatformTest
{
protected:
    struct Screen : PayListener
    {
        Screen(std::string name, std::string& events) : name(std::move(name)), events(events) {}

        int buy(int goodId)
        {
            // The callback captures the text of the offer and the shared string, but not the
            // screen, so it can still run after the screen is destroyed.
            return pay(goodId,
                       [&events = events, offer = name + std::to_string(goodId)] { events += "+" + offer + " "; });
        }

        void payResult(int goodId, bool success) override
        {
            events += name + (success ? " got " : " missed ") + std::to_string(goodId) + " ";
        }

        std::string name;
        std::string& events;
    };

    PurchaseTest() { startHub(); }

    std::string answer(int goodId, bool success)
    {
        hub.payResult(goodId, success);
        EXPECT_EQ(events, "") << "delivered before the next frame";
        frames(2);
        return std::exchange(events, {});
    }

    std::string events;
    std::optional<Screen> shop{std::in_place, "shop", events};
};

TEST_F(PurchaseTest, OnlyASuccessIsCreditedAndBeforeTheScreenHearsOfIt)
{
    EXPECT_EQ(shop->buy(5), 0);
    EXPECT_EQ(answer(5, false), "shop missed 5 ");
    EXPECT_EQ(shop->buy(5), 1);
    EXPECT_EQ(answer(5, true), "+shop5 shop got 5 ");
    EXPECT_EQ(answer(5, true), "") << "A payment that is confirmed twice";
    EXPECT_EQ(answer(6, true), "");
    EXPECT_CALLS("pay(5)", "pay(5)");
}

TEST_F(PurchaseTest, AnAnswerAfterItsScreenClosedCreditsThatScreensOffer)
{
    shop->buy(2);
    shop.reset();
    Screen bundle("bundle", events);
    bundle.buy(2);
    // While the first payment is open, the second request for the same good sends nothing to Java.
    // The answer therefore credits the shop's offer, and the bundle hears nothing.
    EXPECT_CALLS("pay(2)");
    EXPECT_EQ(answer(2, true), "+shop2 ");

    bundle.buy(2);
    EXPECT_EQ(answer(2, true), "+bundle2 bundle got 2 ");
}

TEST_F(PurchaseTest, ASecondRequestDoesNotLoseTheFirst)
{
    shop->buy(5);
    shop->buy(7);
    EXPECT_EQ(answer(7, true), "+shop7 shop got 7 ");
    EXPECT_EQ(answer(5, true), "+shop5 shop got 5 ");
}

TEST_F(PurchaseTest, APaymentConfirmedAfterARefusalIsCredited)
{
    shop->buy(5);
    answer(5, false);
    shop.reset();
    EXPECT_EQ(answer(5, true), "+shop5 ");
}

TEST_F(PurchaseTest, AnAnswerForEveryoneReachesEachLivingListenerOnce)
{
    const Screen bundle("bundle", events);
    // This screen is a temporary that is gone by the end of the line, so the answer for everyone
    // must pass it by.
    Screen("closed", events).buy(1);
    PayManager::getInstance()->addPayListener(&*shop);
    PayManager::getInstance()->payResult(3, true, PayManager::g_nEveryListener);
    EXPECT_EQ(events, "shop got 3 bundle got 3 ");
}
