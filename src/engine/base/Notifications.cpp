/*
 * Keeps subscriptions in the order they were made and calls the matching handlers in that order,
 * within `post`. Handlers may subscribe, forget or post again while a post is running.
 */
#include "engine/base/Notifications.h"

#include <algorithm>

namespace engine {

void Notifications::observe(const void* observer, std::string_view name, Handler handler)
{
    const auto isSame = [&](const auto& entry) { return entry->observer == observer && entry->name == name; };
    if (std::ranges::none_of(m_subscriptions, isSame))
        m_subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{observer, std::string(name), std::move(handler)}));
}

void Notifications::forget(const void* observer, std::string_view name)
{
    std::erase_if(m_subscriptions,
                  [&](const auto& entry) { return entry->observer == observer && entry->name == name; });
}

void Notifications::forgetAll(const void* observer)
{
    std::erase_if(m_subscriptions, [&](const auto& entry) { return entry->observer == observer; });
}

void Notifications::post(std::string_view name, void* payload)
{
    // Handlers may change `m_subscriptions`, so the loop runs over a copy. The shared pointers
    // also keep a handler alive while it runs, even if it forgets itself.
    std::vector<std::shared_ptr<Subscription>> audience;
    for (const auto& entry : m_subscriptions) {
        if (entry->name == name)
            audience.push_back(entry);
    }
    for (const auto& entry : audience) {
        // Leaves out a subscription that an earlier handler removed, since its observer may be
        // gone.
        if (std::ranges::find(m_subscriptions, entry) != m_subscriptions.end())
            entry->handler(payload);
    }
}

Notifications& notifications()
{
    // Never destroyed, so objects that are torn down at exit can still unsubscribe.
    static auto* instance = new Notifications;
    return *instance;
}

} // namespace engine
