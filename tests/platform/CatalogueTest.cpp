/*
 * Feeds JSON texts to the store catalogue and to the account identity and checks what is taken
 * from them. Both keep their data in static state, so a text is judged together with what was
 * there before. The catalogue is replaced as a whole, while the identity changes field by field.
 */
#include "platform/account/CommonInfo.h"
#include "platform/store/ShopInfo.h"

#include <gmock/gmock.h>

using namespace tarv;
using testing::ElementsAre;
using testing::Key;

TEST(ShopInfo, TakesOnlyValuesOfTheRightType)
{
    struct Case
    {
        std::string good;
        int id, price, type;
    };
    // A missing or wrongly typed field falls back to id -1, price 0 or type 2. Text counts by its
    // leading number, so "3.7" gives 3 and "4x" gives 4, but "1.2.3" is refused as an id. A type
    // of 1e300 is capped at INT_MAX, and a repeated id replaces the earlier entry completely.
    const Case cases[] = {
        {R"({"shopId": "3", "price": "99", "goodType": 1})", 3, 99, 1},
        {R"({"shopId": 3, "price": 99})", -1, 0, 2},
        {R"({"shopId": "3.7", "price": "-1", "goodType": "4x"})", 3, 0, 4},
        {R"({"shopId": "1.2.3", "goodType": "x"})", -1, 0, 0},
        {R"({"shopId": "3", "goodType": 1e300, "des": 5})", 3, 0, INT_MAX},
        {R"({"shopId": "3", "des": "first", "price": "5"}, null, [], 7, {"shopId": "3"})", 3, 0, 2},
    };
    for (const auto& [good, id, price, type] : cases) {
        ShopInfo::setShopInfo(R"({"shop": [)" + good + "]}");
        ASSERT_THAT(ShopInfo::getAllGoodInfos(), ElementsAre(Key(id))) << good;
        EXPECT_EQ(ShopInfo::getShopPrice(id), price) << good;
        EXPECT_EQ(ShopInfo::getShopGoodType(id), type) << good;
        EXPECT_EQ(ShopInfo::getShopDes(id), "default") << good;
    }
}

TEST(ShopInfo, BrokenTextKeepsTheCatalogueAndOtherJsonEmptiesIt)
{
    for (const std::string text : {"", "{", "{}", "[1]", R"({"shop": {}})"}) {
        ShopInfo::setShopInfo(R"({"shop": [{"shopId": "1", "des": "$1"}]})");
        ShopInfo::setShopInfo(text);
        // Describing an unknown good must not add it, or the sizes below would be one too high.
        ShopInfo::setShopDes(9, "absent");
        EXPECT_EQ(ShopInfo::getShopDes(9), "");
        EXPECT_EQ(ShopInfo::getAllGoodInfos().size(), text.size() < 2 ? 1u : 0u) << text;
    }
}

TEST(CommonInfo, EachIdentityChangesOnlyWhatItNames)
{
    struct Step
    {
        std::string identity, userId;
        bool signedIn, debug;
    };
    // Each row starts from the state the row above left. Signing in is decided anew by each text,
    // whereas the user id and the debug flag stay until a usable value arrives.
    const Step steps[] = {
        {R"({"userid": "ada", "IsDebug": -1, "SystemLanaguage": "fr_FR"})", "ada", true, true},
        {R"({"UserName": "Ada", "IsDebug": "0"})", "ada", false, true},
        {R"({"userid": "bob", "IsDebug": 0})", "bob", true, false},
        {"not JSON", "bob", false, false},
        {"[]", "bob", false, false},
        {R"({"userid": 5, "UserName": []})", "bob", false, false},
        {R"({"userid": ""})", "userdata", false, false},
    };
    for (const auto& [identity, userId, signedIn, debug] : steps) {
        CommonInfo::setCommonInfo(identity);
        EXPECT_EQ(CommonInfo::m_sUserId, userId) << identity;
        EXPECT_EQ(CommonInfo::m_bIsNetLogin, signedIn) << identity;
        EXPECT_EQ(CommonInfo::m_bIsDebug, debug) << identity;
    }
    EXPECT_EQ(CommonInfo::m_sUserName, "Ada");
    EXPECT_EQ(CommonInfo::m_sSystemLanague, "fr_FR");
}
