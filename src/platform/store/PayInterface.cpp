/*
 * Passes a purchase's outcome to JniAbout by default; a back end may override this.
 */
#include "platform/store/PayInterface.h"

#include "platform/JniAbout.h"

namespace tarv {

void PayInterface::payResult(int goodId, bool success)
{
    JniAbout::getInstance()->payResult(goodId, success);
}

} // namespace tarv
