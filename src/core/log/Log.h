#pragma once

#include "core/base/Singleton.h"
#include "core/log/BaseLog.h"

#include <map>
#include <memory>

namespace tarv {

/// The logger with levels, which writes to a file and to the engine's log. Creating it empties the file.
class Log : public Singleton<Log>
{
public:
    enum class FORMATER
    {
        File,
        Console,
        Both
    };

    Log();
    virtual ~Log() = default;

    void doLog(BaseLog::Level level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    /// What a record of that level begins with now, as "[2020-2-3 9:5:0:7][Error]".
    static std::string formater(BaseLog::Level level);

    /// The level is only kept: every record is written.
    virtual BaseLog::Level getLevel() const { return m_eLevel; }
    virtual void setLevel(BaseLog::Level level) { m_eLevel = level; }

private:
    std::map<FORMATER, std::unique_ptr<BaseLog>> m_mapSinks;
    BaseLog::Level m_eLevel = BaseLog::Level::Debug;
    FORMATER m_eOutput = FORMATER::Both;
};

} // namespace tarv
