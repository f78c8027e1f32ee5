/*
 * Passes the message as an argument, so its percent signs stay plain text.
 */
#include "core/log/LogConsole.h"

#include "core/log/Log.h"
#include "engine/base/Log.h"

namespace tarv {

void LogConsole::__log(Level level, const std::string& message)
{
    engine::log("%s%s", Log::formater(level).c_str(), message.c_str());
}

} // namespace tarv
