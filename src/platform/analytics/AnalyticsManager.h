#pragma once

#include <memory>
#include <string>

namespace tarv {

class AnalyticsInterface;

/// Passes reports to the registered `AnalyticsInterface` back end, and does nothing when there is none.
class AnalyticsManager
{
public:
    static AnalyticsManager* getInstance();

    void init();
    void analyticEvent(const std::string& name);
    void startLevel(const std::string& level);
    void finishLevel(const std::string& level);
    void failLevel(const std::string& level);
    void use(const std::string& item, int count, double price);
    void bonus(double coins, int source);
    void useLevel(int level);
    void logEvent(const std::string& name);

private:
    AnalyticsManager();
    ~AnalyticsManager();

    static AnalyticsManager* g_pAnalyticsManager;

    std::unique_ptr<AnalyticsInterface> m_pBackEnd;
};

} // namespace tarv
