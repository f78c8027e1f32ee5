/*
 * Sends a request after a delay and then polls for its outcome. `init` starts two independent
 * sequences, one for the request and its time limit, one for the prompt. They meet in `upLoading`,
 * which at each tick asks the subclass whether an answer has come and otherwise looks at the
 * time-out flag, then calls `finish`.
 */
#include "screens/map/account/AccountWaitDialog.h"

#include "board/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "screens/common/ScreenKit.h"
#include "screens/map/UINext.h"
#include "screens/map/account/Account.h"

using namespace engine;

namespace {

constexpr const char* kTickKey = "upLoading";
constexpr float kTickTime = 0.5f;
constexpr int kMostDots = 3;
constexpr int kPromptZ = 10;

} // namespace

bool AccountWaitDialog::init(std::string_view name, float requestDelay, std::function<void()> request)
{
    setName(name);
    m_nReleaseScene = UserData::getInstance()->getNowSelectScene();
    // The patience is counted from the request, not from the opening. Running out only sets a
    // flag, which the next tick acts on.
    run(sequence(delay(requestDelay), call(std::move(request)), delay(kAccountPatience),
                 call([this] { m_bIsTimedOut = true; })));
    addPrompt();
    return UIDialog::init();
}

void AccountWaitDialog::enterStage()
{
    playEffect(Sound::DialogOpen);
    UIDialog::enterStage();
}

void AccountWaitDialog::addPrompt()
{
    m_sPrompt = localized("sigin_prompt");
    m_pLabelPrompt = make<Text>(m_sPrompt, GameData::getInstance()->getFontName(), 100);
    m_pLabelPrompt->setName("Label_Prompt");
    m_pLabelPrompt->setPosition(view().visibleRect().center());
    m_pLabelPrompt->setVisible(false);
    m_pLabelPrompt->run(sequence(delay(kTickTime), show(), call([this] {
                                     schedule(
                                         kTickKey, [this](float) { upLoading(); }, kTickTime);
                                 })));
    addChild(m_pLabelPrompt, kPromptZ);
}

void AccountWaitDialog::upLoading()
{
    // The count runs 1, 2, 3, 0 and round again, so the prompt is also shown without dots.
    m_nDotCount = (m_nDotCount + 1) % (kMostDots + 1);
    m_pLabelPrompt->setText(m_sPrompt + std::string(m_nDotCount, '.'));
    if (getIsAnswered() || m_bIsTimedOut) {
        // Stopped first, so that no later tick can call `finish` a second time.
        unschedule(kTickKey);
        finish();
    }
}

void AccountWaitDialog::reloadGame() const
{
    UINext::open(NEXT_SCENE::Reload, m_nReleaseScene);
}
