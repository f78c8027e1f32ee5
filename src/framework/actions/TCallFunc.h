#pragma once

#include "engine/actions/CallAction.h"
#include "framework/actions/CallForm.h"

namespace tarv {

/// A callback action with one bound argument: a copy of a value, a reference to the caller's, or both in that order.
/// Bound pointers and references must outlive the action.
template <typename T>
class TCallFunc : public engine::CallAction
{
    using ByValue = CallForm<false, T>;
    using ByReference = CallForm<false, T&>;

public:
    TCallFunc() = default;
    TCallFunc(const ByValue& value, const ByReference& reference) : m_value(value), m_reference(reference) {}

    static TCallFunc* create(ByValue::Callback callback, const T& value, ByValue::Updater updater = {})
    {
        auto* action = engine::make<TCallFunc>();
        action->m_value.bind(std::move(callback), value, std::move(updater));
        return action;
    }

    void bindReference(ByReference::Callback callback, T& value, ByReference::Updater updater = {})
    {
        m_reference.bind(std::move(callback), value, std::move(updater));
    }

    void execute() override
    {
        m_value.run(target());
        m_reference.run(target());
    }

    Action* clone() const override { return engine::make<TCallFunc>(m_value, m_reference); }

private:
    ByValue m_value;
    ByReference m_reference;
};

/// A callback action with two bound arguments. It runs the first form that is set: values, references, or a
/// reference with a value.
template <bool WithTarget, typename A, typename B>
class PairCall : public engine::CallAction
{
    using ByValue = CallForm<WithTarget, A, B>;
    using ByReference = CallForm<WithTarget, A&, B&>;
    using Mixed = CallForm<WithTarget, A&, B>;

public:
    PairCall() = default;
    PairCall(const ByValue& values, const ByReference& references, const Mixed& mixed)
        : m_values(values), m_references(references), m_mixed(mixed)
    {}

    static PairCall* create(ByValue::Callback callback, const A& a, const B& b, ByValue::Updater updater = {})
    {
        auto* action = engine::make<PairCall>();
        action->m_values.bind(std::move(callback), a, b, std::move(updater));
        return action;
    }

    void bindReferences(ByReference::Callback callback, A& a, B& b, ByReference::Updater updater = {})
    {
        m_references.bind(std::move(callback), a, b, std::move(updater));
    }

    void bindMixed(Mixed::Callback callback, A& a, const B& b) { m_mixed.bind(std::move(callback), a, b); }

    void execute() override
    {
        if (!m_values.run(target()) && !m_references.run(target()))
            m_mixed.run(target());
    }

    Action* clone() const override { return engine::make<PairCall>(m_values, m_references, m_mixed); }

private:
    ByValue m_values;
    ByReference m_references;
    Mixed m_mixed;
};

template <typename A, typename B>
using TCallFunc2 = PairCall<false, A, B>;

/// Hands over the action's node first.
template <typename A, typename B>
using TCallFuncN2 = PairCall<true, A, B>;

} // namespace tarv
