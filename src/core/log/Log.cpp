#include "core/log/Log.h"

#include "core/log/LogConsole.h"
#include "core/log/LogFile.h"
#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"

namespace tarv {
namespace {

const char* nameOf(BaseLog::Level level)
{
    if (level == BaseLog::Level::Debug)
        return "Debug";
    return level == BaseLog::Level::Error ? "Error" : "Info";
}

} // namespace

Log::Log()
{
    m_mapSinks[FORMATER::Console] = std::make_unique<LogConsole>();
    m_mapSinks[FORMATER::File] = std::make_unique<LogFile>();
}

void Log::doLog(BaseLog::Level level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    for (const auto& [output, sink] : m_mapSinks) {
        if (m_eOutput == FORMATER::Both || m_eOutput == output)
            sink->doLog(level, format, arguments);
    }
    va_end(arguments);
}

std::string Log::formater(BaseLog::Level level)
{
    const MyTime now = TimeTools::getLocalTimes();
    return StringTools::format("[%d-%d-%d %d:%d:%d:%d][%s]", now.year, now.month, now.day, now.hour, now.minute,
                               now.second, now.millisecond, nameOf(level));
}

} // namespace tarv
