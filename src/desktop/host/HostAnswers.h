#pragma once

#include <functional>
#include <map>

namespace desktop {

/// `SignIn` stands for signing out too.
enum class Question
{
    Purchase,
    Video,
    SignIn,
};

enum class Reply
{
    Yes,
    No,
    Never,
};

/// Answers fixed in advance by a script, which take the place of the host's sheets.
class HostAnswers
{
public:
    using Respond = std::function<void(bool yes)>;

    /// Holds from now on. The delay is in seconds of game time.
    void fix(Question question, Reply reply, float delay = 0) { m_fixed[question] = {reply, delay}; }

    /// False, and nothing happens, when no answer is fixed for the question.
    bool respondAsFixed(Question question, const Respond& respond);

private:
    struct Answer
    {
        Reply reply;
        float delay;
    };

    void respondLater(float delay, std::function<void()> respond);

    std::map<Question, Answer> m_fixed;
    int m_delayedCount = 0;
};

} // namespace desktop
