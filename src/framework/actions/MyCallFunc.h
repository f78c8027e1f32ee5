#pragma once

#include "engine/actions/CallAction.h"
#include "framework/actions/CallForm.h"

#include <string>

namespace tarv {

/// A callback action that carries a text, a number or both. An updater may change the value after each run, so a
/// repeated action can count. Where nothing changes between runs, `engine::call` with a lambda says the same.
template <bool WithTarget>
class TextOrNumberCall : public engine::CallAction
{
    using Text = CallForm<WithTarget, std::string>;
    using Number = CallForm<WithTarget, double>;

public:
    TextOrNumberCall() = default;
    TextOrNumberCall(const Text& text, const Number& number) : m_text(text), m_number(number) {}

    static TextOrNumberCall* create(Text::Callback callback, const std::string& text, Text::Updater updater = {})
    {
        auto* action = engine::make<TextOrNumberCall>();
        action->initWithFunction(std::move(callback), text, std::move(updater));
        return action;
    }

    static TextOrNumberCall* create(Number::Callback callback, double number, Number::Updater updater = {})
    {
        auto* action = engine::make<TextOrNumberCall>();
        action->initWithFunction(std::move(callback), number, std::move(updater));
        return action;
    }

    void initWithFunction(Text::Callback callback, const std::string& text, Text::Updater updater = {})
    {
        m_text.bind(std::move(callback), text, std::move(updater));
    }

    void initWithFunction(Number::Callback callback, double number, Number::Updater updater = {})
    {
        m_number.bind(std::move(callback), number, std::move(updater));
    }

    void execute() override
    {
        m_text.run(target());
        m_number.run(target());
    }

    /// Starts from the values as the updaters have left them.
    Action* clone() const override { return engine::make<TextOrNumberCall>(m_text, m_number); }

private:
    Text m_text;
    Number m_number;
};

/// A callback action that carries one value and never changes it.
template <bool WithTarget, typename Value>
class FixedValueCall : public engine::CallAction
{
    using Form = CallForm<WithTarget, Value>;

public:
    explicit FixedValueCall(const Form& form = {}) : m_form(form) {}

    static FixedValueCall* create(Form::Callback callback, const Value& value)
    {
        auto* action = engine::make<FixedValueCall>();
        action->initWithFunction(std::move(callback), value);
        return action;
    }

    void initWithFunction(Form::Callback callback, const Value& value) { m_form.bind(std::move(callback), value); }
    void execute() override { m_form.run(target()); }
    Action* clone() const override { return engine::make<FixedValueCall>(m_form); }

private:
    Form m_form;
};

using MyCallFunc = TextOrNumberCall<false>;
using CallFuncNumber = FixedValueCall<false, double>;
using CallFuncString = FixedValueCall<false, std::string>;

// These hand over the action's node first.
using MyCallFuncN = TextOrNumberCall<true>;
using MyCallFuncNNumber = FixedValueCall<true, double>;
using MyCallFuncNString = FixedValueCall<true, std::string>;

} // namespace tarv
