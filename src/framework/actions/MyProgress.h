#pragma once

#include "engine/actions/Action.h"

namespace tarv {

/// Fills a progress timer or a loading bar from one percentage to another. Other nodes are left alone.
class MyProgressFromTo : public engine::Action
{
public:
    static MyProgressFromTo* create(float duration, float from, float to);

    MyProgressFromTo(float duration, float from, float to) : Action(duration), m_fFrom(from), m_fTo(to) {}

    void update(float t) override;
    Action* clone() const override { return create(duration(), m_fFrom, m_fTo); }
    MyProgressFromTo* reverse() const { return create(duration(), m_fTo, m_fFrom); }

private:
    float m_fFrom;
    float m_fTo;
};

/// The same from the percentage shown when it starts.
class MyProgressTo : public engine::Action
{
public:
    static MyProgressTo* create(float duration, float percent);

    MyProgressTo(float duration, float percent) : Action(duration), m_fTo(percent) {}

    void start(engine::Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration(), m_fTo); }

private:
    float m_fFrom = 0;
    float m_fTo;
};

} // namespace tarv
