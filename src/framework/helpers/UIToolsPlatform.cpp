/*
 * Passes requests for web pages, mail and rating on to the platform's handler, and trims store
 * prices for display.
 */
#include "framework/helpers/UITools.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/store/ShopInfo.h"
#include "progress/player/UserData.h"

std::string UITools::getShopPrice(int goodId)
{
    std::string price = tarv::ShopInfo::getShopDes(goodId);
    // Only ASCII letters go; signs, digits and spaces stay, so "EUR 4.99" gives " 4.99" with its
    // leading space.
    std::erase_if(price, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    return price;
}

void UITools::openPrivacyPolicy()
{
    Handler_Advertise::ZEMB_showPrivacyWeb();
}

void UITools::openSetvice()
{
    Handler_Advertise::ZEMB_showTermsOfService();
}

void UITools::openSendMail()
{
    Handler_Advertise::ZEMB_showSendMail(UserData::getInstance()->getActiveStage());
}

void UITools::openMoreGame()
{
    Handler_Advertise::ZEMB_showMoreGames();
}

void UITools::openRateGame()
{
    Handler_Advertise::ZEMB_rateTheApp();
}
