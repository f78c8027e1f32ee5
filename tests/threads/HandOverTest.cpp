/*
 * Stress tests for the mailboxes and the queue through which one thread hands answers to the
 * thread that runs frames. Each test gives `sideBySide` an answer for 2000 rounds on a second
 * thread and a frame that collects on this one, then checks what arrived. Counters and results
 * belong to the collecting side, so that only the mailbox or queue under test is shared.
 */
#include "platform/HubMailbox.h"
#include "platform/ads/AdCommandQueue.h"
#include "platform/ads/AdMailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tarv;

namespace {

constexpr int rounds = 2000;

/// Runs frames on this thread for as long as the other one is answering, and once more.
void sideBySide(const std::function<void(int round)>& answer, const std::function<void()>& frame)
{
    // Relaxed, so that the flag itself orders nothing and hides no race.
    std::atomic<bool> done = false;
    std::thread javaThread([&] {
        for (int round = 0; round < rounds; ++round)
            answer(round);
        done.store(true, std::memory_order_relaxed);
    });
    while (!done.load(std::memory_order_relaxed))
        frame();
    javaThread.join();
    // The join makes all answers visible, so this frame collects those that came after the last
    // one in the loop.
    frame();
}

} // namespace

TEST(HandOver, EveryPurchaseIsDeliveredOnceToItsRequest)
{
    HubMailbox mailbox;
    // Each request is the negative of its good, so good 7 has to come back with -7.
    for (int good = 0; good < rounds; ++good)
        mailbox.awaitPurchase(good, -good);

    // A lost answer leaves 0, one for the wrong request adds nothing, and a repeated one makes 2.
    std::vector<int> deliveries(rounds);
    const auto frame = [&] {
        // No answer comes for this good. It makes the frame write to the mailbox too while the
        // other thread records.
        mailbox.awaitPurchase(rounds, 0);
        for (const auto& answer : mailbox.collect(0).purchases)
            deliveries.at(answer.goodId) += answer.success && answer.requestId == -answer.goodId;
    };
    sideBySide([&](int good) { mailbox.recordPurchase(good, true); }, frame);
    EXPECT_EQ(deliveries, std::vector<int>(rounds, 1));
}

TEST(HandOver, AccountNewsArrivesWhole)
{
    HubMailbox mailbox;
    // At over 100 characters the text does not fit inside the string object, so a copy made during
    // a write would be likely to show.
    const auto textOf = [](int round) { return std::string(100, '#') + std::to_string(round); };
    const auto answer = [&](int round) {
        mailbox.recordUserId(textOf(round));
        mailbox.recordSignIn(true, textOf(round));
        mailbox.recordHeadUrl(textOf(round));
        mailbox.recordCloudText(textOf(round));
        mailbox.startFetchCountdown(1);
        // The last round, 1999, is odd and so passes true, which the final check on the sign-in
        // relies on.
        mailbox.recordSignOut(round % 2 == 1, textOf(round));
    };

    std::string userId;
    int cloudTexts = 0;
    sideBySide(answer, [&] {
        const HubMailbox::Mail mail = mailbox.collect(0.5f);
        // A frame without a new id keeps the last one, as only the newest counts. Cloud texts must
        // all arrive, in order.
        userId = mail.userId.value_or(userId);
        for (const std::string& text : mail.cloudTexts)
            EXPECT_EQ(text, textOf(cloudTexts++));
        if (mailbox.getIsSignedIn() || mailbox.getLoginResult() >= 0 || !mailbox.getLoginError().empty())
            mailbox.awaitSignIn();
        mailbox.awaitSignOut();
    });
    EXPECT_EQ(userId, textOf(rounds - 1));
    EXPECT_EQ(cloudTexts, rounds);
    EXPECT_FALSE(mailbox.getIsSignedIn());
}

TEST(HandOver, AVideoCallbackMayRecordItsOutcome)
{
    using enum AdMailbox::Outcome;
    AdMailbox mailbox;
    // The callback goes back into the mailbox, which would deadlock if the mailbox held a plain
    // lock around it that `record` takes as well.
    mailbox.addCallback(0, [&](bool isLast) { mailbox.record(isLast ? Watched : NoVideo); });

    int id = 0;
    AdMailbox::Outcome latest = Abandoned;
    const auto frame = [&] {
        mailbox.addCallback(++id % rounds, nullptr);
        latest = mailbox.collect().value_or(latest);
    };
    sideBySide([&](int round) { mailbox.runCallback(0, round == rounds - 1); }, frame);
    EXPECT_EQ(latest, Watched);
}

TEST(HandOver, AdCommandsKeepTheirOrder)
{
    AdCommandQueue queue;
    int next = 0;
    const auto frame = [&] {
        // Empties the queue in each frame. `next` is both the value expected and the count, so a
        // lost, doubled or swapped command fails.
        while (const auto command = queue.pop())
            EXPECT_EQ(command->value, next++);
    };
    sideBySide([&](int round) { queue.push({.value = round}); }, frame);
    EXPECT_EQ(next, rounds);
}
