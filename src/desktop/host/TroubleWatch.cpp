/*
 * Every two seconds a scheduled check retries a save that is behind and then, if no overlay is on
 * the stage, shows at most one alert. The damage notification only sets a flag, so its alert waits
 * for a check as well. Damage and missing content are told once for each watch, failing saves at
 * each change of state. The destructor withdraws the timer and the observer, whose callbacks
 * capture this object.
 */
#include "desktop/host/TroubleWatch.h"

#include "board/data/GameData.h"
#include "desktop/host/Sheets.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyValueStore.h"
#include "progress/save/SavaDataListener.h"

#include <json/value.h>

using namespace engine;

namespace desktop {
namespace {

constexpr float kSecondsBetweenChecks = 2;

/// The player's language is known only once the save is loaded, which missing content may prevent.
std::string textInAnyLanguage(const std::string& key)
{
    GameData& data = *GameData::getInstance();
    if (data.getLanguageJson().isNull())
        data.setLanguage("text/lan_en.txt");
    return data.getText(key);
}

} // namespace

TroubleWatch::TroubleWatch()
{
    scheduler().schedule(this, "check", [this](float) { check(); }, {.interval = kSecondsBetweenChecks});
    notifications().observe(this, tarv::SavaDataListener::MessageSaveDamaged,
                            [this](void*) { m_isSaveDamaged = true; });
}

TroubleWatch::~TroubleWatch()
{
    scheduler().unscheduleAll(this);
    notifications().forgetAll(this);
}

void TroubleWatch::check()
{
    if (KeyValueStore::shared().isBehind())
        KeyValueStore::shared().flush();
    // This must come before takeNews, which marks its news as told whether or not an alert
    // follows.
    if (!stage().overlays().empty())
        return;
    if (const std::string news = takeNews(); !news.empty())
        showAlertSheet("", textInAnyLanguage(news), "", "");
}

std::string TroubleWatch::takeNews()
{
    const KeyValueStore& store = KeyValueStore::shared();
    if ((m_isSaveDamaged || !store.damagedFile().empty()) && !std::exchange(m_hasToldOfDamage, true))
        return "host_save_damaged";
    // The two differ only when the state has flipped since it was last told: false to true
    // announces the failure, true to false the recovery.
    if (std::exchange(m_hasToldOfFailingSaves, store.isBehind()) != store.isBehind())
        return store.isBehind() ? "host_cannot_save" : "host_saving_again";
    if (!takeMissingReports().empty() && !std::exchange(m_hasToldOfMissingContent, true))
        return "host_content_missing";
    return {};
}

} // namespace desktop
