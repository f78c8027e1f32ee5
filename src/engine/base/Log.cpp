/*
 * Writes log lines to standard error and collects reports of missing things until they are taken.
 * One mutex guards both the output and the set.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex g_mutex;
std::set<std::string> g_missing;

} // namespace

void log(const char* format, ...)
{
    const std::scoped_lock lock(g_mutex);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

void reportMissing(std::string_view kind, std::string_view name)
{
    const std::string report = std::string(kind) + " " + std::string(name);
    // `log` locks the same mutex, which is not recursive, so it must be called before the lock
    // below.
    log("Missing %s", report.c_str());
    const std::scoped_lock lock(g_mutex);
    g_missing.insert(report);
}

std::vector<std::string> takeMissingReports()
{
    const std::scoped_lock lock(g_mutex);
    // The set gives the reports sorted, with repeats merged.
    std::vector<std::string> reports(g_missing.begin(), g_missing.end());
    g_missing.clear();
    return reports;
}

} // namespace engine
