#pragma once

#include "core/log/BaseLog.h"

namespace tarv {

/// Writes records to the engine's log.
class LogConsole : public BaseLog
{
protected:
    void __log(Level level, const std::string& message) override;
};

} // namespace tarv
