#include "monkey/Session.h"

#include "drive/Driver.h"
#include "drive/TemporaryDirectory.h"
#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"
#include "monkey/Escape.h"
#include "monkey/RandomPlayer.h"
#include "monkey/Saves.h"

#include <optional>
#include <set>

namespace monkey {
namespace {

/// Seeds that follow each other start at different hours, so that days, nights and timers differ.
constexpr long long kStartStep = 5 * 3'600'000LL + 17 * 60'000LL;
constexpr int kStartSteps = 97;

void requireNothingMissing()
{
    if (const auto missing = engine::takeMissingReports(); !missing.empty())
        throw drive::Failure("the game asked for " + missing.front() + ", which does not exist");
}

} // namespace

SessionResult playSession(const SessionPlan& plan)
{
    SessionResult result;
    TemporaryDirectory folder;
    const std::string data = folder.path() + "data";
    try {
        prepareSave(plan.save, data, plan.content);
        drive::Options options{.data = data, .content = plan.content, .seed = static_cast<long long>(plan.seed)};
        options.time += kStartStep * static_cast<long long>(plan.seed % kStartSteps);
        // It outlives the driver, whose calls it hears.
        std::optional<RandomPlayer> player;
        drive::Driver driver;
        // The networks are asked in turn until one starts a video; the host starts the first that it is asked for.
        options.onJavaCall = [&](const engine::JavaCall& call) {
            if (player && player->getIsVideoLeftUnanswered() && call.method.starts_with("showADSRewardVideo_"))
                ++result.unansweredVideos[driver.frontName()];
        };
        driver.launch(options);
        player.emplace(driver, plan.seed, errandsOf(plan.save));
        std::set<std::string> screens;
        long long nextCheck = plan.checkEvery;
        const auto check = [&] {
            const long long start = driver.steps();
            if (std::string fault = Escape(driver).run(); !fault.empty())
                throw drive::Failure("after " + std::to_string(result.frames) + " frames, " + fault);
            result.checkFrames += driver.steps() - start;
            ++result.checks;
        };
        while (result.frames < plan.frames) {
            const long long before = driver.steps();
            try {
                player->act();
            } catch (const drive::Failure&) {
                // An input that could not be given, such as a card that went away meanwhile.
            }
            result.frames += driver.steps() - before;
            ++result.inputs;
            screens.insert(driver.frontName());
            result.screens = static_cast<int>(screens.size());
            requireNothingMissing();
            if (result.frames >= nextCheck && result.frames < plan.frames) {
                check();
                nextCheck += plan.checkEvery;
            }
        }
        check();
        requireNothingMissing();
        driver.shutDown();
    } catch (const drive::Failure& failure) {
        result.fault = failure.what();
    }
    return result;
}

std::string describe(const SessionPlan& plan)
{
    return "--save " + plan.save + " --seed " + std::to_string(plan.seed) + " --frames " + std::to_string(plan.frames) +
           " --check-every " + std::to_string(plan.checkEvery);
}

} // namespace monkey
