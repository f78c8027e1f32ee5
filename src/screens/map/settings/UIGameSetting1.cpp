/*
 * Hands the shared settings dialog one layout's widget names and caption size, and restyles the
 * title whenever the texts are refreshed; the rest of the behaviour comes from SettingsDialog.
 */
#include "screens/map/settings/UIGameSetting1.h"

using namespace engine;

bool UIGameSetting1::init()
{
    return SettingsDialog::init(CommonData::m_sUIGameSetting1Name, {.layout = "UISetting1",
                                                                    .linkPanel = "Panel_Bottom",
                                                                    .privacyLink = "Label_Policy",
                                                                    .termsLink = "Label_Service",
                                                                    .captionSize = 45});
}

void UIGameSetting1::upInfo()
{
    SettingsDialog::upInfo();
    // Done after the base refresh, so the wording, size and height set here win.
    if (auto* title = widget<Text>("Panel_Top", "Label_Title")) {
        showText(title, "Setting", CommonData::m_cTextInfoTitleWood, 85);
        title->setY(reviseHeight() + 75);
    }
}
