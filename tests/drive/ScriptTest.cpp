/*
 * Feeds lines of commands to the script runner and checks its JSON answers and their effect on the
 * game. In the first group of tests play runs a whole script against a test screen and keeps the
 * answers, one per line, for the test to compare. The last test launches the game with options of
 * its own, to check that its clock and random numbers follow them.
 */
#include "drive/Script.h"

#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "framework/ScreenTest.h"
#include "platform/ads/Handler_Advertise.h"

#include <json/value.h>

#include <sstream>

using namespace engine;
using testing::ElementsAre;

namespace {

class Script : public ScreenTest
{
protected:
    // Returns whether the whole script went well. The answers replace those of the previous call,
    // so they must be checked before the next one.
    bool play(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        const bool allWell = drive::runScript(*this, in, out);
        answers = tarv::StringTools::splitLines(out.str());
        return allWell;
    }

    // Rows give their captions the same name, "Label", so that the tests can see how equal names
    // are told apart.
    Widget* addRow(const std::string& name, const std::string& caption)
    {
        Widget* row = addButton(layer, name);
        auto* label = make<Text>(caption);
        label->setName("Label");
        row->addChild(label);
        return row;
    }

    tarv::StringTools::Texts answers;
};

TEST_F(Script, AnswersEveryLineAndCarriesOnAfterAFailure)
{
    addButton(layer, "Button");

    // The blank line gets an answer too, so answers can be matched to lines by counting. The press
    // still works after the failed command.
    EXPECT_FALSE(play("fly\n\npress Button\n"));

    EXPECT_THAT(answers,
                ElementsAre(R"({"ok":false,"error":"There is no command fly"})", R"({"ok":true})", R"({"ok":true})"));
    EXPECT_EQ(events, "Button ");
}

TEST_F(Script, SaysWhyALineCannotBeCarriedOut)
{
    addButton(layer, "Hidden")->setVisible(false);
    addButton(layer, "Far")->setX(-50);
    // Besides wrong counts of arguments, the cases cover "nan", which common number parsers
    // accept, and widgets that exist but could not be touched: one hidden, one at x = -50.
    const std::pair<const char*, const char*> cases[] = {{"tap 1", "Usage: tap X Y"},
                                                         {"back now", "Usage: back"},
                                                         {"wait 1s", "1s is not a number"},
                                                         {"wait nan", "nan is not a number"},
                                                         {"away -1", "backwards"},
                                                         {"answer video perhaps", "perhaps is not one"},
                                                         {"press Far/Nothing", "has no Far/Nothing"},
                                                         {"press Hidden", "Hidden is hidden"},
                                                         {"press Far", "Far is off screen"},
                                                         {"until UIShop 1", "Still waiting for UIShop"},
                                                         {"shot /nowhere/at/all.png", "Cannot write"}};
    for (const auto& [line, error] : cases) {
        EXPECT_FALSE(play(line));
        EXPECT_THAT(answers, ElementsAre(testing::HasSubstr(error)));
    }
}

TEST_F(Script, FailsWhenTheGameMissedSomething)
{
    EXPECT_TRUE(play("wait 1"));
    // The same command that just succeeded now fails, because the report made in between counts
    // against it.
    reportMissing("frame", "absent.png");
    EXPECT_FALSE(play("wait 1"));
}

TEST_F(Script, StateHoldsTheVisibleTextsUnderNamesThatPressAccepts)
{
    addRow("Hidden", "unseen")->setVisible(false);
    addRow("First", "one");
    addRow("Second", "two");

    // The first visible label goes by its bare name, and the second needs its row in front of it.
    // The hidden row neither appears nor takes up the short name.
    const Json::Value texts = run("state")["texts"];

    EXPECT_THAT(texts.getMemberNames(), ElementsAre("Label", "Second/Label"));
    for (const std::string& name : texts.getMemberNames())
        EXPECT_EQ(texts[name], text(name));
}

TEST_F(Script, TheHostsSheetsComeToTheFrontUnlessTheAnswerIsFixed)
{
    Handler_Advertise::ZEMB_showRewardVideoAds();
    // Fixing the answer also settles the video that is already showing, so its sheet goes away
    // without a press.
    EXPECT_TRUE(play("until HostVideo\nanswer video yes 1"));
    waitFor([&] { return front() == layer; }, "the video's end");
    wait(1);

    Handler_Advertise::ZEMB_showRewardVideoAds();
    // Half a second is within the delay of 1 second given above, so the answer is still due and
    // yet no sheet may show.
    wait(0.5f);
    EXPECT_EQ(front(), layer);
}

using DriverTest = GameTest;

TEST_F(DriverTest, RunsOnItsOwnClockAndSeed)
{
    options.seed = 7;
    options.time = 1'000'000'000'000;
    launch(options, tarv::UILayer::create);
    run("wait 30");
    run("away 3600");
    // 30 seconds of waiting and 3600 of absence make 3,630 seconds, or 3,630,000 milliseconds. The
    // second of tolerance leaves room for the frames of the launch.
    EXPECT_NEAR(tarv::TimeTools::getTimestamp(), options.time + 3'630'000, 1000);

    const int drawn = tarv::MathTools::randIntNum();
    // Seeding again starts the sequence over, so the next number equals the one drawn before if
    // the launch used seed 7 and nothing has drawn since.
    tarv::MathTools::setTimeSeed(7);
    EXPECT_EQ(tarv::MathTools::randIntNum(), drawn);
}

} // namespace
