#pragma once

#include "core/registry/MyClass.h"

namespace tarv {

/// The store object: a platform's store, sign-in service and cloud save, as `JniAbout` asks for them. Purchases,
/// sign-ins and sign-outs are answered later, to `JniAbout`.
class PayInterface : public MyClass
{
public:
    static constexpr const char* g_sPayName = "PAY_ABOUT";

    /// Null when no back end is registered.
    static std::unique_ptr<PayInterface> create() { return newInstanceOf<PayInterface>(g_sPayName); }

    virtual void init() = 0;
    virtual void pay(int goodId) = 0;
    virtual void payResult(int goodId, bool success);
    virtual void gameExit() {}
    virtual void upShopInfo() = 0;
    virtual std::string getShopInfo() = 0;
    virtual std::string getCommonInfo() = 0;
    virtual void savaNetData(const std::string& text, int version) = 0;
    virtual std::string getNetSavaData() = 0;
    virtual void toGetNetData() = 0;
    virtual void loginAuto() = 0;
    virtual void loginHand() = 0;
    virtual void loginOut() = 0;
};

} // namespace tarv
