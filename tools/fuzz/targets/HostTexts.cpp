// The texts that come from the Java layer and from the network.

#include "core/time/HttpDate.h"
#include "core/time/MyTime.h"
#include "fuzz/Rig.h"
#include "fuzz/Target.h"
#include "platform/account/CommonInfo.h"
#include "platform/store/ShopInfo.h"
#include "progress/player/UserData.h"

using namespace tarv;

namespace fuzz {
namespace {

// Each good that was read must be found again under its key, with the same description.
void readCatalogue(Rig& /*rig*/, const std::string& input)
{
    ShopInfo::setShopInfo(input);
    for (const auto& [id, good] : ShopInfo::getAllGoodInfos()) {
        if (ShopInfo::getShopDes(id) != good.m_sDes)
            throw drive::Failure("A good is not found under its id");
    }
}

void readIdentity(Rig& /*rig*/, const std::string& input)
{
    CommonInfo::setCommonInfo(input);
    // Whatever the text holds, a user id must be left afterwards.
    if (CommonInfo::m_sUserId.empty())
        throw drive::Failure("Nobody is playing");

    UserData& player = *UserData::getInstance();
    // Cleared so that the language set under an earlier input does not carry over into this one.
    player.setSelectLanagerName("");
    player.initSystemLanaguage();
    player.getUserHead();
}

void readDate(Rig& /*rig*/, const std::string& input)
{
    const auto time = readHttpDate(input);
    // A text that gives no time is no fault. A time that is given must not be negative, and must
    // come back unchanged after a pass through MyTime.
    if (time && (*time < 0 || MyTime(*time).toTimestamp() != *time))
        throw drive::Failure("The date is not in the calendar");
}

const Target catalogue("catalogue", readCatalogue);
const Target identity("identity", readIdentity);
const Target date("date", readDate);

} // namespace
} // namespace fuzz
