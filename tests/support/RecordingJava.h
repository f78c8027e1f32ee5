#pragma once

#include "engine/java/JavaBridge.h"

#include <map>
#include <utility>

/// A Java layer that notes what it is asked and gives the results it has been told to.
class RecordingJava : public engine::JavaBridge
{
public:
    static RecordingJava& install()
    {
        JavaBridge::install(std::make_unique<RecordingJava>());
        return static_cast<RecordingJava&>(*current());
    }

    engine::JavaValue call(const engine::JavaCall& call) override
    {
        m_calls.push_back(call.describe());
        signatures[call.method] = call.signature;
        return results[call.method];
    }

    /// The calls since the last time, as in `pay(5)`.
    std::vector<std::string> takeCalls() { return std::exchange(m_calls, {}); }

    /// Both by method name.
    std::map<std::string, engine::JavaValue> results;
    std::map<std::string, std::string> signatures;

private:
    std::vector<std::string> m_calls;
};
