/*
 * Places actions on a common time line and drives them by seeking. A sequence begins each step
 * where the line ends so far, while together begins all members at 0. Entries open in order, so
 * the open ones always lie between m_firstOpen and m_begun, and stopping early closes just those.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine {
namespace {

/// Actions on one time line. Each is started when its time comes and finished exactly once, however long the frame.
class Timeline : public Action
{
public:
    // Beginnings must not decrease from one call to the next, because seek stops looking at the
    // first entry that is not yet due.
    void add(Action* action, float begin)
    {
        m_entries.push_back({action, begin});
        setDuration(std::max(duration(), begin + action->duration()));
    }

    void start(Node* target) override
    {
        Action::start(target);
        m_begun = 0;
        m_firstOpen = 0;
    }

    void stop() override
    {
        for (std::size_t index = m_firstOpen; index < m_begun; ++index)
            close(m_entries[index]);
    }

    void seek(float seconds) override
    {
        setElapsed(seconds);
        // An entry that is over is shown at its full duration and closed before the next one
        // opens, so the next reads its start values from a finished state. With steps of 0.2 and
        // 0.3 seconds, a seek to 0.25 ends the first at 0.2, then starts the second and takes it
        // to 0.05.
        for (std::size_t index = m_firstOpen; index < m_entries.size() && m_entries[index].begin <= seconds; ++index) {
            if (index == m_begun)
                openNext();
            advance(m_entries[index], seconds);
        }
        // A short member may close before an earlier, longer one. It then stays inside the range,
        // and advance skips it.
        while (m_firstOpen < m_begun && !m_entries[m_firstOpen].isOpen)
            ++m_firstOpen;
    }

    void update(float t) override { seek(t * duration()); }

    Action* clone() const override
    {
        auto* copy = make<Timeline>();
        for (const Entry& entry : m_entries) {
            Action* member = entry.action->clone();
            // One member that cannot be copied makes the whole group uncopyable.
            if (!member)
                return nullptr;
            copy->add(member, entry.begin);
        }
        return copy;
    }

private:
    struct Entry
    {
        Ref<Action> action;
        float begin;
        float end = begin + action->duration();
        bool isOpen = false;
    };

    void openNext()
    {
        Entry& entry = m_entries[m_begun++];
        entry.isOpen = true;
        entry.action->start(target());
    }

    static void advance(Entry& entry, float seconds)
    {
        if (!entry.isOpen)
            return;
        const bool isOver = seconds >= entry.end;
        entry.action->seek(isOver ? entry.action->duration() : seconds - entry.begin);
        if (isOver)
            close(entry);
    }

    static void close(Entry& entry)
    {
        if (std::exchange(entry.isOpen, false))
            entry.action->stop();
    }

    /// In the order of their beginnings.
    std::vector<Entry> m_entries;
    std::size_t m_begun = 0;
    std::size_t m_firstOpen = 0;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    auto* timeline = make<Timeline>();
    for (Action* step : steps) {
        if (step)
            timeline->add(step, timeline->duration());
    }
    return timeline;
}

Action* together(const std::vector<Action*>& members)
{
    auto* timeline = make<Timeline>();
    for (Action* member : members) {
        if (member)
            timeline->add(member, 0);
    }
    return timeline;
}

Action* repeat(Action* action, int count)
{
    // The entries share one action object, which works because each round is closed before the
    // next one starts it again. A negative count gives an empty sequence.
    return sequence(std::vector<Action*>(static_cast<std::size_t>(std::max(count, 0)), action));
}

} // namespace engine
