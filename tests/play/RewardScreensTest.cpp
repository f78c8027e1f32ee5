#include "engine/scene/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/rewards/RewardTest.h"

using namespace engine;

namespace {

struct Device
{
    int width;
    int height;
    std::string language;
};

std::string nameOf(const Device& device)
{
    return std::to_string(device.width) + "x" + std::to_string(device.height) + "_" + device.language;
}

void PrintTo(const Device& device, std::ostream* out)
{
    *out << nameOf(device);
}

void expectOnScreen(Node& node)
{
    if (!node.isVisible())
        return;
    if (dynamic_cast<Text*>(&node) || dynamic_cast<Button*>(&node)) {
        const Rect box = node.worldBoundingBox();
        const Rect visible = view().visibleRect();
        EXPECT_TRUE(visible.contains(box.origin) && visible.contains({box.right(), box.top()})) << node.name();
    }
    for (Node* child : node.children())
        expectOnScreen(*child);
}

} // namespace

class RewardScreensTest : public RewardTest, public testing::WithParamInterface<Device>
{
protected:
    void lookAt(const std::string& screen)
    {
        until(screen);
        wait(1);
        expectOnScreen(*front());
        keepShot(screen + "-" + nameOf(GetParam()));
    }

    void expectMapShows(const std::string& coins)
    {
        until("UISelectLevel");
        wait(5);
        EXPECT_EQ(text("Label_Coin"), coins);
    }
};

TEST_P(RewardScreensTest, AllAreReachedFromTheMapFitTheScreenAndMoveItsCounters)
{
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.language = GetParam().language;
    givenPlayerAt(40, [](UserData& saved) {
        for (int video = 0; video < 10; ++video)
            saved.addShowRewardVedioCount();
    });
    start();
    run("answer purchase yes");
    run("answer video yes");

    lookAt("UIDailyBouns");
    press("Button_Claim");
    expectMapShows("6,000");

    press("Button_BuyCoin");
    lookAt("UIShop");
    press("Panel_Item1/Button_Buy");
    press("Button_Close");
    expectMapShows("114,000");

    press("Button_BuyDiamond");
    lookAt("UIBuyDiamond");
    press("Button_Buy");
    expectMapShows("129,000");
    EXPECT_EQ(text("Label_Diamond"), "300");

    press("Button_Free");
    lookAt("UIFree");
    press("Button_Watch");
    lookAt("UIFreeLottery");
    tap(view().frameSize().center());
    until("UIFree");
    press("Button_Claim");
    wait(3);
    keepShot("UIFreeNight-" + nameOf(GetParam()));

    const Purse saved = savedPurse();
    EXPECT_GE(saved.coins, 129'600);
    EXPECT_EQ(saved, (Purse{saved.coins, 300, 18, 6, 4}));
}

INSTANTIATE_TEST_SUITE_P(Devices, RewardScreensTest,
                         testing::Values(Device{1024, 768, "fr_FR"}, Device{1920, 1080, "de_DE"},
                                         Device{2400, 1080, "en_US"}, Device{1280, 720, "es_ES"}),
                         [](const auto& test) { return nameOf(test.param); });
