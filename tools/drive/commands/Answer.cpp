/*
 * Registers the command that sets the host's reply to a question; each word's index is cast to an
 * enumerator, so both lists must follow the order of their enums.
 */
#include "desktop/host/DesktopHost.h"
#include "drive/Extensions.h"

namespace drive {
namespace {

void fixAnswer(Driver& driver, Arguments& arguments, Json::Value& /*answer*/)
{
    const auto question = static_cast<desktop::Question>(arguments.choice({"purchase", "video", "signin"}));
    const auto reply = static_cast<desktop::Reply>(arguments.choice({"yes", "no", "never"}));
    driver.host().answer(question, reply, arguments.secondsOr(0));
}

const Command answer("answer purchase|video|signin yes|no|never [SECONDS]", fixAnswer);

} // namespace
} // namespace drive
