#pragma once

#include "core/registry/MyClass.h"

namespace tarv {

/// A back end for `AnalyticsManager`, made by its registered name.
class AnalyticsInterface : public MyClass
{
public:
    static constexpr const char* g_sAnalyticsName = "ANALYTICS_ABOUT";

    /// Null when none is registered.
    static std::unique_ptr<AnalyticsInterface> create() { return newInstanceOf<AnalyticsInterface>(g_sAnalyticsName); }

    virtual void init() = 0;
    virtual void analyticEvent(const std::string& name) = 0;
    virtual void startLevel(const std::string& level) = 0;
    virtual void finishLevel(const std::string& level) = 0;
    virtual void failLevel(const std::string& level) = 0;
    virtual void use(const std::string& item, int count, double price) = 0;
    virtual void bonus(double coins, int source) = 0;
    virtual void useLevel(int level) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace tarv
