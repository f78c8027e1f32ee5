#pragma once

#include "core/log/BaseLog.h"

namespace tarv {

/// Appends records to "Log.txt" in the writable directory, which it empties first. The file is closed after each
/// record, so a crash loses nothing; a record that cannot be written is dropped.
class LogFile : public BaseLog
{
public:
    LogFile();

protected:
    void __log(Level level, const std::string& message) override;

private:
    std::string m_sPath;
};

} // namespace tarv
