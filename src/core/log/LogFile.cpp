/*
 * Empties the file once on construction and then opens it in append mode for each record, so only
 * the path is kept in between.
 */
#include "core/log/LogFile.h"

#include "core/log/Log.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <fstream>

namespace tarv {

LogFile::LogFile() : m_sPath(engine::Files::writableDirectory() + "Log.txt")
{
    engine::log("%s------------------%s", "LogFile", m_sPath.c_str());
    const std::ofstream emptied(m_sPath, std::ios::trunc);
}

void LogFile::__log(Level level, const std::string& message)
{
    std::ofstream(m_sPath, std::ios::app) << Log::formater(level) << message << '\n';
}

} // namespace tarv
