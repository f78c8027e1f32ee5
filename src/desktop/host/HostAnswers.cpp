/*
 * Gives scripted answers by way of the scheduler, so that they arrive after the asking call has
 * returned. `Never` claims the question but schedules nothing.
 */
#include "desktop/host/HostAnswers.h"

#include "engine/scene/Scheduler.h"

using namespace engine;

namespace desktop {

bool HostAnswers::respondAsFixed(Question question, const Respond& respond)
{
    const auto fixed = m_fixed.find(question);
    if (fixed == m_fixed.end())
        return false;

    const Answer answer = fixed->second;
    if (answer.reply != Reply::Never)
        respondLater(answer.delay, [respond, answer] { respond(answer.reply == Reply::Yes); });
    return true;
}

void HostAnswers::respondLater(float delay, std::function<void()> respond)
{
    // A key of its own for each answer lets several wait at once without replacing one another.
    const std::string key = std::to_string(m_delayedCount++);
    const auto once = [this, key, respond = std::move(respond)](float) {
        respond();
        scheduler().unschedule(this, key);
    };
    scheduler().schedule(this, key, once, {.interval = delay});
}

} // namespace desktop
