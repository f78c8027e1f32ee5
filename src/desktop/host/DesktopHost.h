#pragma once

#include "desktop/host/HostAnswers.h"
#include "desktop/host/LocalAccount.h"
#include "engine/java/JavaBridge.h"

namespace desktop {

/// Answers the game's Java calls on the desktop, through the same functions as the Java layer's natives: a test store,
/// placeholder videos, a local account, and analytics that go no further than the log.
class DesktopHost : public engine::JavaBridge
{
public:
    using CallObserver = std::function<void(const engine::JavaCall&)>;

    /// Call it once the writable directory is set, and before the game is launched.
    static DesktopHost& install(std::string language = "en_US");

    /// The user's preferred language, as in "de_DE".
    static std::string systemLanguage();

    /// How, and how late, to answer from now on, with no sheet shown.
    void answer(Question question, Reply reply, float delay = 0) { m_answers.fix(question, reply, delay); }

    /// Hears of every call before it is answered.
    void setCallObserver(CallObserver observer) { m_observer = std::move(observer); }

    engine::JavaValue call(const engine::JavaCall& call) override;

private:
    using Arguments = std::vector<engine::JavaValue>;
    using Method = std::function<engine::JavaValue(const Arguments&)>;

    explicit DesktopHost(std::string language);

    template <typename... Parameters, typename Function>
    void serve(const std::string& className, const std::string& method, Function function);
    void serveStore();
    void serveAccount();
    void serveAds();
    void serveLinks();

    void purchase(int goodId);
    void playVideo();
    void signIn();
    void signOut();

    std::map<std::pair<std::string, std::string>, Method> m_methods;
    HostAnswers m_answers;
    LocalAccount m_account;
    CallObserver m_observer;
};

} // namespace desktop
