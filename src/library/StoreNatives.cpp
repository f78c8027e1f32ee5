// The natives of com.tarv.pay.JniApi. They run on Java threads, so they only record.

#include "core/time/TimeTools.h"
#include "engine/java/JavaText.h"
#include "platform/JniAbout.h"

using engine::fromJavaString;
using tarv::JniAbout;

extern "C" {

// Java finds these functions by their names, which spell out package, class and method, so a
// rename on one side alone breaks the link. JNI_OnLoad has already made the instance by the time
// they can be called.
JNIEXPORT void JNICALL Java_com_tarv_pay_JniApi_nativePayResult(JNIEnv*, jclass, jint goodId, jboolean success)
{
    JniAbout::getInstance()->payResult(goodId, success);
}

JNIEXPORT void JNICALL Java_com_tarv_pay_JniApi_nativeLoginInResult(JNIEnv* env, jclass, jboolean success,
                                                                    jstring error)
{
    // The Java string reference is valid only during this call, so its text is converted before
    // anything is kept.
    JniAbout::getInstance()->setLoginInOver(success, fromJavaString(env, error));
}

JNIEXPORT void JNICALL Java_com_tarv_pay_JniApi_nativeLoginOutResult(JNIEnv* env, jclass, jboolean success,
                                                                     jstring error)
{
    JniAbout::getInstance()->setLoginOutOver(success, fromJavaString(env, error));
}

JNIEXPORT void JNICALL Java_com_tarv_pay_JniApi_nativeDownLoadHeadUrl(JNIEnv* env, jclass, jstring url)
{
    JniAbout::getInstance()->setPendingHeadUrl(fromJavaString(env, url));
}

JNIEXPORT void JNICALL Java_com_tarv_pay_JniApi_nativeToContaingGetNetData(JNIEnv*, jclass, jfloat seconds)
{
    JniAbout::getInstance()->toContaingGetNetData(seconds);
}

// Unlike the other natives here, this one answers its caller directly and leaves JniAbout alone.
JNIEXPORT jlong JNICALL Java_com_tarv_pay_JniApi_nativeGetNowTime(JNIEnv*, jclass)
{
    return tarv::TimeTools::getTimestamp();
}

JNIEXPORT void JNICALL Java_com_tarv_pay_JniApi_nativeSetCommonInfoUserId(JNIEnv* env, jclass, jstring userId)
{
    JniAbout::getInstance()->setPendingUserId(fromJavaString(env, userId));
}

} // extern "C"
