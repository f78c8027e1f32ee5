// The natives of com.tarv.ad.AdsApi and com.tarv.ad.common.JniAdAbout. They run on Java threads.

#include "platform/ads/ADS_api.h"
#include "platform/ads/JniAdAbout.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_tarv_ad_AdsApi_nativePlayRewardResult(JNIEnv*, jclass, jboolean watched)
{
    ADS_api::showRewardVedioComplete(watched);
}

JNIEXPORT void JNICALL Java_com_tarv_ad_AdsApi_nativeOnMainUIThread(JNIEnv*, jclass, jint id, jboolean flag)
{
    ADS_api::onMainUIThread(id, flag);
}

// A result that arrives before the instance exists is dropped. Only the code 1 counts as watched;
// any other is passed on as false.
JNIEXPORT void JNICALL Java_com_tarv_ad_common_JniAdAbout_nativePlayRewardResult(JNIEnv*, jclass, jint result)
{
    if (tarv::JniAdAbout* ads = tarv::JniAdAbout::getExistingInstance())
        ads->watchVedioComplete(result == 1);
}

// Does nothing, but the symbol has to exist, or a Java call to it would throw an
// UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_tarv_ad_common_JniAdAbout_nativeRateGameResult(JNIEnv*, jclass) {}

} // extern "C"
