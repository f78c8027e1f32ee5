/*
 * Drives a seeded game into two positions and lets monkey::Escape look for a way out. From a board
 * buried under dialogs it must report nothing and end on the map; in front of a dialog that reacts
 * to nothing it must name that dialog.
 */
#include "monkey/Escape.h"

#include "framework/screen/UIDialog.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kCoins = 100'000;

class EscapeTest : public GameTest
{
protected:
    void startOnMap(int stage)
    {
        options.seed = 1;
        startOnMapAt(stage, kCoins);
    }
};

TEST_F(EscapeTest, LeavesABoardBehindItsDialogsForTheMap)
{
    startOnMap(12);
    run("level 12");
    until("UIGameReady");
    press("Button_Retry");
    until("GameQuillacre");
    back();
    run("answer purchase never");

    EXPECT_THAT(monkey::Escape(*this).run(), IsEmpty());
    EXPECT_EQ(frontName(), "UISelectLevel");
    EXPECT_TRUE(isReady());
}

// A dialog with no buttons that ignores the back key and every tap holds the player for good.
TEST_F(EscapeTest, NamesADialogThatNoInputCanLeave)
{
    startOnMap(12);
    open(tarv::UIDialog::create());
    const long long start = steps();

    EXPECT_THAT(monkey::Escape(*this).run(), HasSubstr("UIDialog is in front"));
    // The search has to use up its whole frame budget before it gives up, and may overrun it by
    // less than sixty seconds' worth of frames.
    EXPECT_GE(steps() - start, monkey::Escape::kMostFrames);
    EXPECT_LT(steps() - start, monkey::Escape::kMostFrames + 60LL * Driver::kFramesPerSecond);
}

} // namespace
