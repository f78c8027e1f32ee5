/*
 * Fills the host's sheets with texts and prices and opens them. Each function returns at once, and
 * the answer comes later through the `respond` handed to `Sheet`; an alert has none, as it only
 * informs. The video sheet also answers itself when its time is up.
 */
#include "desktop/host/Sheets.h"

#include "board/data/GameData.h"
#include "desktop/host/Sheet.h"
#include "engine/actions/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "platform/store/ShopInfo.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kVideoSeconds = 4;

std::string text(const std::string& key)
{
    return GameData::getInstance()->getText(key);
}

// Decoration only: without the bar or the actor, the video still runs its time and is answered.
void playPlaceholder(Sheet* sheet)
{
    auto* bar = findWidget<LoadingBar>(sheet, "Bar_Progress");
    Widget* actor = findWidget(sheet, "Image_Actor");
    if (!bar || !actor)
        return;

    // Adds each frame's share of the whole: 0.1 seconds of 4 are 2.5 percent.
    bar->schedule("progress",
                  [bar](float elapsed) { bar->setPercent(bar->percent() + 100 * elapsed / kVideoSeconds); });
    // Ends as far from the right edge as it began from the left: from x 50 in a width of 400 it
    // travels 300, to 350.
    const Vec2 acrossThePicture{actor->parent()->size().width - 2 * actor->x(), 0};
    actor->run(jumpBy(kVideoSeconds, acrossThePicture, 70, 8));
}

} // namespace

void showPurchaseSheet(int goodId, std::function<void(bool)> respond)
{
    Sheet* sheet = Sheet::open("ui/host/HostPurchase.csb", std::move(respond));
    sheet->setText("Label_Title", text("host_store_title"));
    sheet->setText("Label_Price", tarv::ShopInfo::getShopDes(goodId));
    sheet->setText("Label_Message", text("host_store_notice"));
    sheet->setTitles(text("host_buy"), text("host_cancel"));
}

void showVideoSheet(std::function<void(bool)> respond)
{
    Sheet* sheet = Sheet::open("ui/host/HostVideo.csb", std::move(respond));
    sheet->setText("Label_Title", text("host_video_title"));
    sheet->setText("Label_Message", text("host_video_notice"));
    playPlaceholder(sheet);
    // If the player has answered before the time is up, this late yes is ignored by the sheet.
    sheet->run(sequence(delay(kVideoSeconds), call([sheet] { sheet->answer(true); })));
}

void showAlertSheet(const std::string& title, const std::string& message, const std::string& yes, const std::string& no)
{
    Sheet* sheet = Sheet::open("ui/host/HostAlert.csb");
    // The line break is put in only between two texts that are both present.
    sheet->setText("Label_Message", title + (title.empty() || message.empty() ? "" : "\n") + message);
    // The first button always gets a title, so an alert can be dismissed; an empty `no` hides the
    // second and centres the first.
    sheet->setTitles(yes.empty() ? text("host_ok") : yes, no);
}

} // namespace desktop
