/*
 * Builds the shop catalogue from JSON and answers lookups by shop id. The text comes from the
 * platform through JniAbout or from a table file that readShopTable() turns into the same shape,
 * and both go through setShopInfo(). The getters return references into the map, or to a default
 * member for an unknown id, so a reference to a good must not be kept across a refill.
 */
#include "platform/store/ShopInfo.h"

#include "core/table/ExcelParser.h"
#include "core/text/JsonText.h"
#include "core/text/StringTools.h"
#include "platform/JniAbout.h"

#include <algorithm>
#include <climits>

namespace tarv {
namespace {

/// The platform sends these numbers as texts; a JSON number is ignored.
void readDigits(const Json::Value& value, int& field)
{
    // Text that is not a number leaves the field at its default.
    if (value.isString() && StringTools::isCanToNum(value.asString()))
        field = StringTools::toInt(value.asString());
}

void readGoodType(const Json::Value& value, int& field)
{
    // Clamped first, because converting a double outside the range of int is undefined: 3000000000
    // becomes 2147483647.
    if (value.isNumeric())
        field = static_cast<int>(std::clamp<double>(value.asDouble(), INT_MIN, INT_MAX));
    else if (value.isString())
        field = StringTools::toInt(value.asString());
}

GoodInfo readGood(const Json::Value& entry)
{
    GoodInfo good;
    readDigits(entry["shopId"], good.m_nShopId);
    readDigits(entry["price"], good.m_nPrice);
    readGoodType(entry["goodType"], good.m_eGoodType);
    readText(entry["des"], good.m_sDes);
    readText(entry["priceStr"], good.m_sPriceStr);
    readText(entry["remark"], good.m_sRemark);
    readText(entry["name"], good.m_sName);
    readText(entry["gamePrice"], good.m_sGamePrice);
    return good;
}

} // namespace

// The member pointer picks the field, so the getters share one lookup. The fallback is returned by
// reference and must outlive the call, which is why callers pass members.
template <typename Field>
const Field& ShopInfo::fieldOf(int id, Field GoodInfo::*field, const Field& fallback)
{
    const auto good = m_mapShopInfos.find(id);
    return good != m_mapShopInfos.end() ? good->second.*field : fallback;
}

void ShopInfo::initShopInfo()
{
    setShopInfo(JniAbout::getInstance()->getShopInfo());
}

void ShopInfo::initShopInfoWithWin32()
{
    setShopInfo(readShopTable());
}

std::string ShopInfo::readShopTable()
{
    ExcelParser table;
    table.parser("ShopInfo.spinfo");

    Json::Value catalogue;
    catalogue["havePay"] = 1;
    // Row 0 holds the column names, which become the keys; row 1 therefore fills shop[0].
    for (unsigned row = 1; row < table.getRowCount(); ++row)
        for (unsigned column = 0; column < table.getColumnCount(); ++column)
            catalogue["shop"][row - 1][table[0][column]] = table[row][column];
    return writeJson(catalogue);
}

void ShopInfo::setShopInfo(const std::string& json)
{
    // Text that does not parse keeps the old catalogue, while valid JSON without a "shop" array
    // empties it.
    const auto catalogue = parseJson(json);
    if (!catalogue)
        return;

    m_mapShopInfos.clear();
    // The object test comes first, since looking up a key is only valid on an object or null.
    if (!catalogue->isObject() || !(*catalogue)["shop"].isArray())
        return;

    for (const Json::Value& entry : (*catalogue)["shop"]) {
        if (entry.isObject()) {
            const GoodInfo good = readGood(entry);
            // A later entry with the same id replaces the earlier one. Entries without a readable
            // id share the default id.
            m_mapShopInfos[good.m_nShopId] = good;
        }
    }
}

void ShopInfo::upShopInfo()
{
    JniAbout::getInstance()->upShopInfo();
}

const int& ShopInfo::getShopPrice(int id)
{
    return fieldOf(id, &GoodInfo::m_nPrice, m_nDefault);
}

const std::string& ShopInfo::getShopPricestr(int id)
{
    return fieldOf(id, &GoodInfo::m_sPriceStr, m_sDefault);
}

const int& ShopInfo::getShopGoodType(int id)
{
    return fieldOf(id, &GoodInfo::m_eGoodType, m_eDefaultType);
}

const std::string& ShopInfo::getShopName(int id)
{
    return fieldOf(id, &GoodInfo::m_sName, m_sDefault);
}

const std::string& ShopInfo::getGamePrice(int id)
{
    return fieldOf(id, &GoodInfo::m_sGamePrice, m_sDefault);
}

const std::string& ShopInfo::getShopDes(int id)
{
    return fieldOf(id, &GoodInfo::m_sDes, m_sDefault);
}

const std::string& ShopInfo::getShopRemark(int id)
{
    return fieldOf(id, &GoodInfo::m_sRemark, m_sDefault);
}

// Lasts until the next successful refill; an unknown id is ignored and no good is added.
void ShopInfo::setShopDes(int id, const std::string& description)
{
    if (const auto good = m_mapShopInfos.find(id); good != m_mapShopInfos.end())
        good->second.m_sDes = description;
}

} // namespace tarv
