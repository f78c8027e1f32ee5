#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

namespace engine {
class Node;
}

namespace tarv {

/// A function with bound arguments, and an updater that may change them after each run: what the callback actions
/// are made of. `Values` that are references stay the caller's. `WithTarget` puts the action's node in front.
template <bool WithTarget, typename... Values>
class CallForm
{
    template <typename... Arguments>
    using Function = std::conditional_t<WithTarget, std::function<void(engine::Node*, Arguments...)>,
                                        std::function<void(Arguments...)>>;

public:
    using Callback = Function<Values...>;
    using Updater = Function<Values&...>;

    CallForm() = default;
    CallForm(const CallForm&) = default;
    /// Assigning would write through bound references.
    CallForm& operator=(const CallForm&) = delete;

    void bind(Callback callback, const Values&... values, Updater updater = {})
    {
        m_callback = std::move(callback);
        m_values.emplace(values...);
        m_updater = std::move(updater);
    }

    /// False when there is no function to call.
    bool run(engine::Node* target)
    {
        if (!m_callback)
            return false;
        invoke(m_callback, target);
        if (m_updater)
            invoke(m_updater, target);
        return true;
    }

private:
    void invoke(const auto& function, [[maybe_unused]] engine::Node* target)
    {
        if constexpr (WithTarget)
            std::apply([&](auto&... values) { function(target, values...); }, *m_values);
        else
            std::apply(function, *m_values);
    }

    Callback m_callback;
    std::optional<std::tuple<Values...>> m_values;
    Updater m_updater;
};

} // namespace tarv
