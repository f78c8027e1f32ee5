/*
 * Raises the player's usage counters and turns them into analytics milestones. The counters for
 * ads, harvests and props are first raised in memory, then stored on the device, then reported, so
 * a reported number has already been handed to the store.
 */
#include "platform/analytics/Handler_Analytics.h"
#include "platform/analytics/Milestones.h"
#include "progress/player/UserData.h"

void UserData::reportActiveStage() const
{
    Handler_Analytics::setLevelOfUser(m_nActiveStage);
    Handler_Analytics::archievedLevel(m_nActiveStage);
    // Fires only past the last entry of the list: if that entry is 50, stage 51 triggers the event
    // and stage 50 does not.
    if (m_nActiveStage > CommonData::m_nMaxLevels.back())
        Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::FinishAllLevels);
    reportMilestone("qz_level_achieved_", m_nActiveStage, {20, 30});
}

void UserData::addShowShopCount()
{
    // With m_nFreeUserCount at 3, three calls count up and the fourth turns an Unclassified user
    // into Free; a Buyer stays a Buyer.
    if (m_nShowShopCount < CommonData::m_nFreeUserCount)
        ++m_nShowShopCount;
    else if (m_eUserType == UserType::Unclassified)
        m_eUserType = UserType::Free;
}

void UserData::setPayUserType()
{
    if (m_eUserType == UserType::Unclassified)
        m_eUserType = UserType::Buyer;
}

void UserData::addPlayRewardAdsCount()
{
    ++m_nPlayRewardAdsCount;
    storeDeviceValues();
    reportMilestone("qz_rewarded_ads_", m_nPlayRewardAdsCount, {10, 20, 30, 50, 100, 200, 500});
}

void UserData::logHarvestCount()
{
    ++m_nLogHarvestCount;
    storeDeviceValues();
    reportMilestone("qz_harvest_", m_nLogHarvestCount, {5, 10, 20, 50, 100});
}

void UserData::logUsePropsCount()
{
    ++m_nLogUsePropCount;
    storeDeviceValues();
    reportMilestone("qz_used_boosters_", m_nLogUsePropCount, {10, 20, 50, 100, 200});
}

void UserData::setLogLoginFacebook()
{
    m_bIsHavaLoginInFacebook = true;
    storeDeviceValues();
}
