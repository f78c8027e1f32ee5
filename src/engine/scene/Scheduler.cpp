/*
 * Keeps timed callbacks in one list sorted by priority and calls those that are due at each step.
 * A step walks a copy of the list, so callbacks may schedule and unschedule as they run; the
 * shared cancelled flag tells it which entries have gone meanwhile.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(const void* owner, std::string_view key, Callback callback, ScheduleOptions options)
{
    const Entry* before = find(owner, key);
    // Read before unscheduling, which may free the old entry. The new one goes behind others of
    // equal priority.
    const float gathered = before ? before->gathered : 0;
    unschedule(owner, key);

    const auto priorityOf = [](const auto& entry) { return entry->options.priority; };
    m_entries.insert(std::ranges::upper_bound(m_entries, options.priority, {}, priorityOf),
                     std::make_shared<Entry>(Entry{owner, std::string(key), std::move(callback), options, gathered}));
}

void Scheduler::unschedule(const void* owner, std::string_view key)
{
    cancelIf([&](const Entry& entry) { return entry.owner == owner && entry.key == key; });
}

void Scheduler::unscheduleAll(const void* owner)
{
    cancelIf([&](const Entry& entry) { return entry.owner == owner; });
}

void Scheduler::step(float elapsed)
{
    for (const auto& entry : std::vector(m_entries)) {
        // The flag is tested first, because a node cancels its own entries when destroyed and the
        // pointer would then dangle.
        if (entry->cancelled || (entry->options.node && !entry->options.node->isActive()))
            continue;
        entry->gathered += elapsed;
        // With interval 0.5 and steps of 0.2, the third step calls back with 0.6 and gathering
        // restarts at 0; the extra 0.1 is not carried over.
        if (entry->gathered >= entry->options.interval)
            entry->callback(std::exchange(entry->gathered, 0.0f));
    }
}

Scheduler::Entry* Scheduler::find(const void* owner, std::string_view key) const
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const auto& entry) { return entry->owner == owner && entry->key == key; });
    return found == m_entries.end() ? nullptr : found->get();
}

void Scheduler::cancelIf(const std::function<bool(const Entry&)>& matches)
{
    // A callback may own nodes that unschedule themselves as they go, so it must outlive the erasing.
    std::vector<std::shared_ptr<Entry>> cancelled;
    for (const auto& entry : m_entries) {
        if (matches(*entry)) {
            entry->cancelled = true;
            cancelled.push_back(entry);
        }
    }
    if (!cancelled.empty())
        std::erase_if(m_entries, [](const auto& entry) { return entry->cancelled; });
}

Scheduler& scheduler()
{
    // Never deleted, so nodes destroyed while the process exits can still unschedule themselves.
    static auto* instance = new Scheduler;
    return *instance;
}

} // namespace engine
