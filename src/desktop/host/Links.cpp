/*
 * Turns links and support mail into addresses for the desktop to open. Both public functions end
 * in `open`, which decides between the desktop, the log and an alert.
 */
#include "desktop/host/Links.h"

#include "board/data/GameData.h"
#include "desktop/host/Sheets.h"
#include "engine/base/Log.h"
#include "engine/render/GlContext.h"

#include <SDL.h>

#include <array>
#include <string>

using namespace engine;

namespace desktop {
namespace {

// In the order of `Link`, whose values are the indices here.
constexpr std::array kAddresses = {TABLEWREN_RATE_URL, TABLEWREN_PRIVACY_URL, TABLEWREN_TERMS_URL,
                                   TABLEWREN_MORE_GAMES_URL};
constexpr const char* kSupportMail = TABLEWREN_SUPPORT_MAIL;

void open(const std::string& url)
{
    // A missing address is reported even off screen, where a present one is only logged. If the
    // desktop refuses an address, the player is shown it instead.
    if (url.empty())
        showAlertSheet("", GameData::getInstance()->getText("host_no_link"), "", "");
    else if (!GlContext::isOnScreen())
        log("Link: %s", url.c_str());
    else if (SDL_OpenURL(url.c_str()) != 0)
        showAlertSheet("", url, "", "");
}

} // namespace

void openLink(Link link)
{
    open(kAddresses.at(static_cast<std::size_t>(link)));
}

void writeSupportMail(int level)
{
    // The subject is percent-encoded: level 12 makes "Tablewren level 12".
    open(*kSupportMail == '\0'
             ? ""
             : std::string("mailto:") + kSupportMail + "?subject=Tablewren%20level%20" + std::to_string(level));
}

} // namespace desktop
