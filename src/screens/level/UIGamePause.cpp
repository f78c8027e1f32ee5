/*
 * Puts the question and leads both buttons and the back key into answer, which acts once.
 */
#include "screens/level/UIGamePause.h"

#include "framework/sound/PlaySound.h"
#include "screens/level/LevelExits.h"

#include <utility>

bool UIGamePause::init()
{
    if (!GameDialog::init(CommonData::m_sUIGamePauseName, "UIGamePause"))
        return false;
    setTitle("Label_Title", "quitPrompt");
    setBodyText("Label_Content", "quitContent");
    setButtonTitle(bind("Button_Yes", [this] { answer(true); }), localized("yes"));
    setButtonTitle(bind("Button_No", [this] { answer(false); }), localized("no"));
    return true;
}

void UIGamePause::answer(bool quits)
{
    // exchange returns the old value, so the first answer passes and a second tap stops here.
    if (std::exchange(m_bIsAnswered, true))
        return;
    if (quits) {
        // This way out skips close, so it plays the sound itself.
        playEffect(Sound::DialogClose);
        leaveLevel();
    } else {
        close();
    }
}
