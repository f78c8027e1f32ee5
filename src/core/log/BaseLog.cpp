#include "core/log/BaseLog.h"

#include <cstdio>
#include <vector>

namespace tarv {

void BaseLog::doLog(Level level, const char* format, va_list arguments)
{
    constexpr std::size_t kLongestMessage = 16'380;
    std::vector<char> message(kLongestMessage + 1);
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(message.data(), message.size(), format, copy);
    va_end(copy);
    if (length >= 0)
        __log(level, message.data());
}

} // namespace tarv
