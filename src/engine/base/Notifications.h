#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Messages by name between parts of the game that do not know each other. Delivery is synchronous and re-entrant.
class Notifications
{
public:
    using Handler = std::function<void(void* payload)>;

    /// An observer has one handler per name; the first stays. A node stops observing when it is destroyed.
    void observe(const void* observer, std::string_view name, Handler handler);
    void forget(const void* observer, std::string_view name);
    void forgetAll(const void* observer);

    /// Reaches those who observed the name when the post began and still do when their turn comes.
    void post(std::string_view name, void* payload = nullptr);

private:
    struct Subscription
    {
        const void* observer;
        std::string name;
        Handler handler;
    };

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

Notifications& notifications();

} // namespace engine
