/*
 * Forwards game reports to a single analytics back end, which the constructor looks up by its
 * registered name. That lookup happens once, on the first getInstance(), so a back end registered
 * later is not picked up and the reports go nowhere. The null test in each forwarding method is
 * what lets callers report without knowing whether a back end exists.
 */
#include "platform/analytics/AnalyticsManager.h"

#include "platform/analytics/AnalyticsInterface.h"

namespace tarv {

AnalyticsManager* AnalyticsManager::g_pAnalyticsManager = nullptr;

AnalyticsManager::AnalyticsManager() : m_pBackEnd(AnalyticsInterface::create()) {}

// Defaulted here and not in the header, because the unique_ptr can only delete AnalyticsInterface
// where that type is complete.
AnalyticsManager::~AnalyticsManager() = default;

AnalyticsManager* AnalyticsManager::getInstance()
{
    if (!g_pAnalyticsManager)
        g_pAnalyticsManager = new AnalyticsManager();
    return g_pAnalyticsManager;
}

void AnalyticsManager::init()
{
    if (m_pBackEnd)
        m_pBackEnd->init();
}

void AnalyticsManager::analyticEvent(const std::string& name)
{
    if (m_pBackEnd)
        m_pBackEnd->analyticEvent(name);
}

void AnalyticsManager::startLevel(const std::string& level)
{
    if (m_pBackEnd)
        m_pBackEnd->startLevel(level);
}

void AnalyticsManager::finishLevel(const std::string& level)
{
    if (m_pBackEnd)
        m_pBackEnd->finishLevel(level);
}

void AnalyticsManager::failLevel(const std::string& level)
{
    if (m_pBackEnd)
        m_pBackEnd->failLevel(level);
}

void AnalyticsManager::use(const std::string& item, int count, double price)
{
    if (m_pBackEnd)
        m_pBackEnd->use(item, count, price);
}

void AnalyticsManager::bonus(double coins, int source)
{
    if (m_pBackEnd)
        m_pBackEnd->bonus(coins, source);
}

void AnalyticsManager::useLevel(int level)
{
    if (m_pBackEnd)
        m_pBackEnd->useLevel(level);
}

void AnalyticsManager::logEvent(const std::string& name)
{
    if (m_pBackEnd)
        m_pBackEnd->logEvent(name);
}

} // namespace tarv
