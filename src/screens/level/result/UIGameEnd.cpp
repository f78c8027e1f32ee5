/*
 * Shown after a lost level. The loss is recorded and saved first, and the texts are then set up
 * with all counts at 0. Half a second later the rows unfold and the total is counted. Completion
 * and stars pay nothing here, so the total consists of the streak coins alone.
 */
#include "screens/level/UIGameEnd.h"

#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "engine/actions/Actions.h"
#include "framework/sound/PlaySound.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/common/Arranging.h"

using namespace engine;

namespace {

constexpr float kLevelFontSize = 96;
constexpr float kLevelY = 42;

Text* setOutlinedWords(Text* label, const std::string& key)
{
    setCountLabel(label, localized(key))->setFont(GameData::getInstance()->getFontName());
    return label;
}

} // namespace

bool UIGameEnd::init()
{
    if (!ResultDialog::init(CommonData::m_sUIGameEndName, "UIGameEnd"))
        return false;
    GamePlayData* level = GamePlayData::getInstance();
    Handler_Analytics::failALevel(level->getCurrentStage());
    // False stands for a lost level; the win dialog passes true.
    level->savaToUserData(false);
    TaskManager::getInstance()->playLevel(level->getCurrentStage());
    // Comes after the level and task updates, so that they are part of what is saved.
    UserData::getInstance()->savaData();

    initInfo();
    playEffect(Sound::Lose);
    return true;
}

void UIGameEnd::initInfo()
{
    setButtonTitle(widget<Button>("Button_Replay"), localized("retry"));

    Text* name = setOutlinedWords(widget<Text>("Label_Level_Name"), "stage");
    Text* number =
        setCountLabel(widget<Text>("Label_Level"), std::to_string(GamePlayData::getInstance()->getCurrentStage()));
    for (Text* label : {name, number}) {
        label->setFontSize(kLevelFontSize);
        label->setY(kLevelY);
    }
    // Fonts, sizes and texts are all set by now, and the row is centred by the widths they give.
    centerInRow(widget("Panel_Level"), {{name}, {number, 40}});

    for (const Row& row : {kCompletionRow, kStarsRow, kStreaksRow, kWonRow}) {
        setOutlinedWords(nameOf(row), row.nameKey);
        setCountLabel(countOf(row), "0")->setFontSize(70);
    }
    run(sequence(delay(0.5f), call([this] { playShowInfos(); })));
}

void UIGameEnd::playShowInfos()
{
    const GamePlayData* level = GamePlayData::getInstance();
    // The empty callback means that nothing follows the count.
    countUp(unfoldRows(0, 0, level->getClumCoinInLevel()), 0.2f, {});
    // These coins are shown but not added to the total, unlike in the win dialog. At 0 the panel
    // stays hidden.
    if (const int missed = level->getRewardCardCoinCount(); missed > 0)
        stampRewardCardCoins(missed);
}

Action* UIGameEnd::unfoldAction() const
{
    // Grows straight to full height in 0.3 seconds, the same time that unfoldRow takes to move the
    // panel home.
    return scaleTo(0.3f, 1);
}
