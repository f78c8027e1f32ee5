#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>

/// Everything that `ADS_api` shares with the Java layer's threads, behind one lock that is never held during a call.
class AdMailbox
{
public:
    using Callback = std::function<void(bool)>;

    enum class Outcome
    {
        Watched,
        Abandoned,
        NoVideo,
    };

    /// The first callback for an id stays.
    void addCallback(int id, Callback callback);
    /// Nothing for an id without one.
    void runCallback(int id, bool flag);

    /// Replaces an outcome that has not been collected.
    void record(Outcome outcome);
    std::optional<Outcome> collect();

private:
    Callback findCallback(int id);

    std::mutex m_cLock;
    std::map<int, Callback> m_mapOnMainUICallbacks;
    std::optional<Outcome> m_eOutcome;
};
