#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

struct ScheduleOptions
{
    /// Seconds between calls; 0 is every frame.
    float interval = 0;
    /// Lower priorities run first, equal ones in the order they were scheduled.
    int priority = 0;
    /// If given, time passes only while this node is active.
    Node* node = nullptr;
};

/// Calls functions every frame or at intervals. Each is known by its owner, which may be any object, and a key.
class Scheduler
{
public:
    using Callback = std::function<void(float elapsed)>;

    /// A key that the owner already uses gets the new callback and keeps the time it has gathered.
    void schedule(const void* owner, std::string_view key, Callback callback, ScheduleOptions options = {});
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);

    /// What is scheduled during a step first runs in the next.
    void step(float elapsed);

private:
    struct Entry
    {
        const void* owner;
        std::string key;
        Callback callback;
        ScheduleOptions options;
        float gathered = 0;
        bool cancelled = false;
    };

    Entry* find(const void* owner, std::string_view key) const;
    void cancelIf(const std::function<bool(const Entry&)>& matches);

    std::vector<std::shared_ptr<Entry>> m_entries;
};

Scheduler& scheduler();

} // namespace engine
