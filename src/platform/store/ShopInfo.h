#pragma once

#include <map>
#include <string>

namespace tarv {

struct GoodInfo
{
    int m_nShopId = -1;
    int m_nPrice = 0;
    std::string m_sDes = "default";
    std::string m_sRemark = "default";
    std::string m_sName = "default";
    std::string m_sPriceStr = "default";
    int m_eGoodType = 2;
    std::string m_sGamePrice = "default";
};

/// The store's catalogue, by good id. The getters give 0, type 2 or "" for a good that is not in it.
class ShopInfo
{
public:
    /// Reads the platform store's catalogue.
    static void initShopInfo();
    /// Reads the table "ShopInfo.spinfo" in its place.
    static void initShopInfoWithWin32();
    /// That table as a catalogue document.
    static std::string readShopTable();
    /// Replaces the catalogue, unless the text is no JSON.
    static void setShopInfo(const std::string& json);
    static void upShopInfo();

    static const int& getShopPrice(int id);
    static const std::string& getShopPricestr(int id);
    static const int& getShopGoodType(int id);
    static const std::string& getShopName(int id);
    static const std::string& getGamePrice(int id);
    /// The price as the player sees it.
    static const std::string& getShopDes(int id);
    static const std::string& getShopRemark(int id);
    static const std::string& getShopInfo(int id) { return getShopRemark(id); }
    static void setShopDes(int id, const std::string& description);

    /// Throws `std::out_of_range` for a good that is not in the catalogue.
    static const GoodInfo& getGoodInfo(int id) { return m_mapShopInfos.at(id); }
    static const std::map<int, GoodInfo>& getAllGoodInfos() { return m_mapShopInfos; }
    static const bool& getIsHavePay() { return havePay; }

private:
    template <typename Field>
    static const Field& fieldOf(int id, Field GoodInfo::*field, const Field& fallback);

    static inline std::map<int, GoodInfo> m_mapShopInfos;
    static inline const int m_nDefault = 0;
    static inline const int m_eDefaultType = 2;
    static inline const std::string m_sDefault;
    static inline const bool havePay = true;
};

} // namespace tarv
