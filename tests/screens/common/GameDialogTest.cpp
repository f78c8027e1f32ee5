/*
 * Opens a small dialog built from a temporary layout and follows it from its placement on screen
 * through both ways of closing it, checking the sounds, and then its failure to open when the
 * layout file is absent.
 */
#include "screens/common/GameDialog.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kLayout = R"({"type": "Panel", "size": [2048, 1152], "children": [
    {"type": "Button", "name": "Button_No", "position": [1900, 576], "pinX": "right", "size": [200, 100]}]})";

struct Question : GameDialog
{
    bool init(const std::string& layout)
    {
        // Without a layout there is no Button_No to bind, so a failed base init has to end this
        // one.
        if (!GameDialog::init("Question", layout))
            return false;
        setButtonTitle(bind("Button_No", [this] { close(); }), "No");
        return true;
    }
};

using GameDialogTest = GameTest;

TEST_F(GameDialogTest, FitsTheScreenAndClosesWithSoundByButtonOrBackKey)
{
    const TemporaryDirectory content;
    content.write("ui/Question.csb", kLayout);
    Files::addSearchPath(content.path());
    options.width = 1600;
    startWithDialog([] { return makeInitialized<Question>("Question"); });
    EXPECT_TRUE(isDialogShown("Question"));
    // The scale is 360 / 576 = 0.625. Pinned to the right, the button keeps its 2048 - 1900 = 148
    // units from that edge, or 92.5 pixels, so it lies at 1600 - 92.5 = 1507.5.
    EXPECT_NEAR(centerPixel(locate("Button_No")).distanceTo({1507.5f, 360}), 0, 0.01);

    press("Button_No");
    until("UILayer");
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::DialogOpen, Sound::ButtonPress, Sound::DialogClose));

    openDialog(makeInitialized<Question>("Question"));
    until("Question");
    back();
    until("UILayer");
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::DialogOpen, Sound::DialogClose));
}

TEST_F(GameDialogTest, IsNotBuiltWithoutItsLayout)
{
    startEmpty();
    openDialog(makeInitialized<Question>("Absent"));

    EXPECT_FALSE(isDialogShown());
    EXPECT_THAT(takeMissingReports(), ElementsAre("file ui/Absent.csb"));
}

} // namespace
