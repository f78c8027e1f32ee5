/*
 * Holds what the dialogs after a level have in common: the ways out, the rows of coins and the
 * count up to the total. At the start the rows, the reward panel and the buttons are hidden. A
 * derived dialog calls unfoldRows and passes the sum to countUp, which also brings in the buttons.
 * Only buttons added through addWayOut before that call appear. A replay goes through the map with
 * a flag set in UserData, except in a level test, which restarts directly.
 */
#include "screens/level/result/ResultDialog.h"

#include "board/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/common/Arranging.h"
#include "screens/level/LevelExits.h"

using namespace engine;
using tarv::Tools;

namespace {

constexpr int kCountSteps = 30;
constexpr float kStepTime = 0.05f;
constexpr float kFoldedHeight = 0.1f;
constexpr float kStampScale = 8;

/// In equal whole steps, which may fall short: the total itself comes after them.
Action* countTowards(Text* label, int total)
{
    // A total of 100 gives steps of 3, so the count reaches 90 and countUp then sets 100. Below 30
    // the step is 0, and a single short wait takes the place of the count.
    const int step = total / kCountSteps;
    if (step < 1)
        return delay(kStepTime);
    return repeat(sequence(delay(kStepTime),
                           call([label, step, shown = 0]() mutable { label->setText(std::to_string(shown += step)); })),
                  kCountSteps);
}

Action* stampDown()
{
    return together(show(), scaleTo(0.2f, 1));
}

} // namespace

bool ResultDialog::init(std::string_view name, const std::string& layout)
{
    setOpensSilently();
    if (!GameDialog::init(name, layout))
        return false;
    addWayOut("Button_Close", leaveLevel);
    addWayOut("Button_Replay", [this] { replay(); });
    // The row with the total is left out, so it can be seen from the start.
    for (const Row& row : {kCompletionRow, kStarsRow, kStreaksRow})
        widget(row.panel)->setVisible(false);
    widget("Panel_Reward", "Panel_JackPot")->setVisible(false);
    return true;
}

void ResultDialog::onBack()
{
    leaveLevel();
}

Button* ResultDialog::addWayOut(std::string_view name, std::function<void()> onClick)
{
    Button* button = bind(name, std::move(onClick));
    button->setVisible(false);
    return m_vecButtons.emplace_back(button);
}

void ResultDialog::replay()
{
    // Ignores the click while the shop or the ready dialog is open.
    if (isDialogShown(CommonData::m_sUIShopName) || isDialogShown(CommonData::m_sUIGameReadyName))
        return;
    if (isLevelTest()) {
        restartLevelTest();
    } else {
        UserData::getInstance()->setIsWillRetryLevel(true);
        goToMap();
    }
}

int ResultDialog::unfoldRows(int completion, int stars, int streaks)
{
    unfoldRow(kCompletionRow, completion, 0);
    notifications().post(CommonData::m_sMessageUpCoin);
    unfoldRow(kStarsRow, stars, 0.2f);
    unfoldRow(kStreaksRow, streaks, 0.4f);
    // Returned at once, while the rows are still unfolding, so a caller has to add its own wait.
    return completion + stars + streaks;
}

void ResultDialog::unfoldRow(const Row& row, int coins, float wait)
{
    countOf(row)->setText(std::to_string(coins));
    Widget* panel = widget(row.panel);
    // Read before the panel is folded, because moveTo has to bring it back to this place.
    const Vec2 home = panel->position();
    Tools::adjustmentNodeScale(panel, 1, kFoldedHeight, kCenter);
    panel->run(sequence(delay(wait), together(show(), moveTo(0.3f, home), unfoldAction())));
}

void ResultDialog::countUp(int total, float wait, std::function<void()> onCounted)
{
    Text* label = countOf(kWonRow);
    label->run(sequence(delay(wait), countTowards(label, total),
                        call([label, total] { label->setText(std::to_string(total)); }),
                        onCounted ? call(std::move(onCounted)) : nullptr));

    // 15 pulses of 0.1 seconds last as long as 30 steps of 0.05, so the label beats for the whole
    // count. A small total gets one pulse.
    const int pulses = total < kCountSteps ? 1 : kCountSteps / 2;
    label->run(sequence(delay(wait + kStepTime), soundEffect(Sound::CountUp),
                        repeat(sequence(scaleTo(kStepTime, 1.2f), scaleTo(kStepTime, 1)), pulses)));

    for (Button* button : m_vecButtons) {
        // Made transparent first, or show would make the button appear at once instead of fading
        // in.
        Tools::setOpacity(button, 0);
        // After a wait of 0.2, 15 pulses bring the buttons in at 1 second, while the count runs
        // until 1.7.
        button->run(sequence(delay(wait + kStepTime * static_cast<float>(1 + pulses)), show(), fadeIn(0.5f)));
    }
}

void ResultDialog::stampRewardCardCoins(int coins)
{
    Widget* panel = widget("Panel_JackPot");
    auto* amount = findWidget<Text>(panel, "Label_Reward");
    amount->setText(std::to_string(coins));
    for (Text* label : {amount, findWidget<Text>(panel, "Label_RewardName")})
        label->setFont(GameData::getInstance()->getNumFontName());
    centerInRow(panel, {{findWidget(panel, "Image_RewardCoin")}, {amount, 10}});

    Widget* mark = findWidget(panel, "Image_Hava");
    mark->setVisible(false);
    mark->setScale(kStampScale);
    // The panel drops from eight times its size to 1 and then, 0.2 seconds later, the mark lands
    // on it in the same way. One sequence on the panel drives both, which keeps them in order.
    panel->setScale(kStampScale);
    panel->run(sequence(stampDown(), delay(0.2f), targeted(mark, stampDown())));
}
