#pragma once

#include "core/registry/MyClass.h"
#include "platform/ads/JniAdAbout.h"

namespace tarv {

/// A back end for ad views, made by its registered name. It offers what `JniAdAbout` asks of the Java layer.
class ADInterface : public MyClass
{
public:
    static constexpr const char* g_sADPlayName = "AD_ABOUT";

    /// Null when none is registered.
    static std::unique_ptr<ADInterface> create() { return newInstanceOf<ADInterface>(g_sADPlayName); }

    virtual void watchVedioComplete(bool watched) { JniAdAbout::getInstance()->watchVedioComplete(watched); }

    virtual void init() = 0;
    virtual void showAd(AdType type) = 0;
    virtual void hideAd(AdType type) = 0;
    virtual bool getIsHasAD(AdType type) = 0;
    virtual bool getAdIsShow(AdType type) = 0;
    virtual float getAdViewHeight(AdType type) = 0;
    virtual void setAdViewInfo(AdType type, float x, float y, float width, float height) = 0;
    virtual void openUrlWithWebView(const std::string& url) = 0;
    virtual void sendMail(const std::string& address, const std::string& subject, const std::string& text) = 0;
    virtual void rateGame() = 0;
};

} // namespace tarv
