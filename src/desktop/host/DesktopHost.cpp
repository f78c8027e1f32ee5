/*
 * Stands in for the Java layer by mapping pairs of class and method name to C++ functions. The
 * constructor fills the map through the `serve` functions, and `call` looks each Java call up in
 * it and runs what it finds. Requests that need a decision first try an answer fixed in
 * `m_answers`; failing that, purchases and videos open a sheet, while signing in and out simply
 * succeed. Outcomes do not travel in the call's return value but come back later or at once
 * through the functions that the game offers for them.
 */
#include "desktop/host/DesktopHost.h"

#include "desktop/host/Links.h"
#include "desktop/host/Sheets.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "platform/JavaClasses.h"
#include "platform/JniAbout.h"
#include "platform/ads/ADS_api.h"
#include "platform/store/ShopInfo.h"

#include <SDL.h>

using namespace engine;
using std::string;

namespace desktop {
namespace {

// Unpacks the arguments by position: the first of `Parameters` is read from argument 0, and so on.
// The types must be exactly those that the call carries, since `std::get` converts nothing and
// throws on a mismatch, as `at` does when an argument is lacking. Surplus arguments are ignored.
template <typename... Parameters, typename Function, std::size_t... Index>
JavaValue callWith(const Function& function, const std::vector<JavaValue>& arguments, std::index_sequence<Index...>)
{
    // A void function has no result to convert, so it answers with the same empty value as a
    // method that is not served.
    if constexpr (std::is_void_v<std::invoke_result_t<Function, Parameters...>>) {
        function(std::get<Parameters>(arguments.at(Index))...);
        return {};
    } else {
        return function(std::get<Parameters>(arguments.at(Index))...);
    }
}

} // namespace

DesktopHost& DesktopHost::install(string language)
{
    // The bridge takes ownership in the next line; the plain pointer is kept only to return the
    // reference.
    auto* host = new DesktopHost(std::move(language));
    JavaBridge::install(std::unique_ptr<JavaBridge>(host));
    return *host;
}

string DesktopHost::systemLanguage()
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return {};
    // Language "de" with country "DE" gives "de_DE"; without a country it is just "de".
    return preferred->language + (preferred->country ? "_" + string(preferred->country) : "");
}

// The account opens its store in the writable directory while it is being built, so that directory
// must be set by then.
DesktopHost::DesktopHost(string language) : m_account(std::move(language))
{
    serveStore();
    serveAccount();
    serveAds();
    serveLinks();
}

JavaValue DesktopHost::call(const JavaCall& call)
{
    if (m_observer)
        m_observer(call);
    if (call.className == JavaClasses::analytics)
        log("Analytics: %s", call.describe().c_str());

    // A method that nobody serves is no error: the game gets an empty value.
    const auto method = m_methods.find({call.className, call.method});
    return method != m_methods.end() ? method->second(call.arguments) : JavaValue();
}

template <typename... Parameters, typename Function>
void DesktopHost::serve(const string& className, const string& method, Function function)
{
    // The function is copied into the map because it outlives this call. Serving the same pair
    // again would replace the earlier function.
    m_methods[{className, method}] = [function](const Arguments& arguments) {
        return callWith<Parameters...>(function, arguments, std::index_sequence_for<Parameters...>());
    };
}

void DesktopHost::serveStore()
{
    using JavaClasses::store;
    serve(store, "getShopInfo", tarv::ShopInfo::readShopTable);
    serve<int>(store, "pay", [this](int goodId) { purchase(goodId); });
    serve(store, "gameExit", [] { stage().quit(); });
    serve(JavaClasses::application, "gameExit", [] { stage().quit(); });
}

void DesktopHost::serveAccount()
{
    using JavaClasses::store;
    // A player who is not remembered is refused at once, without consulting the fixed answers, and
    // so stays a guest.
    serve(store, "loginAuto", [this] { m_account.isRemembered() ? signIn() : m_account.finishSignIn(false); });
    serve(store, "loginHand", [this] { signIn(); });
    serve(store, "loginOut", [this] { signOut(); });
    serve(store, "getCommonInfo", [this] { return m_account.identity(); });
    serve(store, "getNetSavaData", [this] { return m_account.cloudSave(); });
    serve<string, int>(store, "savaNetData", [this](const string& save, int) { m_account.upload(save); });
}

void DesktopHost::serveAds()
{
    using JavaClasses::ads;
    // The engine's thread is the UI thread here, so the video's sheet is up before another touch can arrive.
    serve<int, bool>(ads, "runOnUIMainThread", ADS_api::onMainUIThread);
    serve<string, string, string, string>(ads, "showAlert", showAlertSheet);
    // All the networks lead to the same placeholder. The returned true only answers the call;
    // whether the video was watched is told by `showRewardVedioComplete`.
    for (const string network : {"Facebook", "googleAds", "unity", "Chartboost", "Vungle", "Applovin"}) {
        serve(ads, "showADSRewardVideo_" + network, [this] {
            playVideo();
            return true;
        });
    }
}

void DesktopHost::serveLinks()
{
    using JavaClasses::ads;
    serve(ads, "rateApp", [] { openLink(Link::Rate); });
    serve(ads, "goPolicyWebsite", [] { openLink(Link::Privacy); });
    serve(ads, "goTearmsOfService", [] { openLink(Link::Terms); });
    serve(ads, "showMoreGames", [] { openLink(Link::MoreGames); });
    serve<int>(ads, "sendMail", writeSupportMail);
}

void DesktopHost::purchase(int goodId)
{
    // Captures the good by value, because the answer may come long after `purchase` has returned.
    const auto respond = [goodId](bool bought) { tarv::JniAbout::getInstance()->payResult(goodId, bought); };
    // An unknown good is refused even when a script has fixed the answer to yes, and no sheet is
    // opened for it.
    if (!tarv::ShopInfo::getAllGoodInfos().contains(goodId))
        respond(false);
    else if (!m_answers.respondAsFixed(Question::Purchase, respond))
        showPurchaseSheet(goodId, respond);
}

void DesktopHost::playVideo()
{
    if (!m_answers.respondAsFixed(Question::Video, ADS_api::showRewardVedioComplete))
        showVideoSheet(ADS_api::showRewardVedioComplete);
}

void DesktopHost::signIn()
{
    // A fixed `Never` also counts as handled, so the sign-in is then left without any outcome
    // instead of falling through to success.
    if (!m_answers.respondAsFixed(Question::SignIn, [this](bool yes) { m_account.finishSignIn(yes); }))
        m_account.finishSignIn(true);
}

void DesktopHost::signOut()
{
    if (!m_answers.respondAsFixed(Question::SignIn, [this](bool yes) { m_account.finishSignOut(yes); }))
        m_account.finishSignOut(true);
}

} // namespace desktop
