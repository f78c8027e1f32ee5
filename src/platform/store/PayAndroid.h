/*
 * Implements the store object by calling Java methods by name, so the strings must match the Java
 * class. The getters return Java's text directly, while pay and the login calls return nothing and
 * have their outcome reported separately.
 */
#pragma once

#include "engine/java/JavaClass.h"
#include "platform/JavaClasses.h"
#include "platform/store/PayInterface.h"

/// The store object that passes everything to the Java layer.
class PayAndroid : public tarv::PayInterface
{
public:
    // Its initialiser performs the registration; the pointer is not needed to create a store.
    static const tarv::MyClassInfo* const g_pMyClassInfo;

    // Handed to the registry as the factory; each call makes a new object that the caller owns.
    static std::unique_ptr<tarv::MyClass> createMyClass() { return std::make_unique<PayAndroid>(); }

    void init() override {}
    void pay(int goodId) override { g_cJava.call("pay", goodId); }
    void gameExit() override { g_cJava.call("gameExit"); }
    void upShopInfo() override {}
    std::string getShopInfo() override { return g_cJava.call<std::string>("getShopInfo"); }
    std::string getCommonInfo() override { return g_cJava.call<std::string>("getCommonInfo"); }
    void savaNetData(const std::string& text, int version) override { g_cJava.call("savaNetData", text, version); }
    std::string getNetSavaData() override { return g_cJava.call<std::string>("getNetSavaData"); }
    void toGetNetData() override { g_cJava.call("toGetNetData"); }
    void loginAuto() override { g_cJava.call("loginAuto"); }
    void loginHand() override { g_cJava.call("loginHand"); }
    void loginOut() override { g_cJava.call("loginOut"); }

private:
    static constexpr engine::JavaClass g_cJava{JavaClasses::store};
};
