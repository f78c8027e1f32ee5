#pragma once

#include <cstdarg>
#include <string>

namespace tarv {

/// One output of the `Log`. Every record is a line that begins with the time and the level.
class BaseLog
{
public:
    /// Any other value is shown as "Info".
    enum class Level
    {
        Debug = 1,
        Info = 100,
        Error = 200
    };

    virtual ~BaseLog() = default;

    /// The formatted message is cut at 16,380 characters.
    void doLog(Level level, const char* format, va_list arguments) __attribute__((format(printf, 3, 0)));
    void doLog(Level level, const std::string& message = {}) { __log(level, message); }

protected:
    virtual void __log(Level level, const std::string& message) = 0;
};

} // namespace tarv
