#pragma once

#include "core/registry/ClassRegistry.h"

namespace tarv {

class MyClass;
using MyClassInfo = ClassInfo<MyClass>;

/// The root of the classes that can be made by name, such as the platform's back ends. A class takes part with
///
///     const MyClassInfo* const Shop::g_pMyClassInfo = registerClass("SHOP", Shop::createMyClass);
class MyClass
{
public:
    virtual ~MyClass() = default;

    static bool RegsiterMyClassInfo(const MyClassInfo* info) { return Registry::add(info); }
    static const MyClassInfo* registerClass(std::string name, std::unique_ptr<MyClass> (*factory)())
    {
        return Registry::add(std::move(name), factory);
    }

    /// Null when no class has that name.
    static std::unique_ptr<MyClass> newInstance(const std::string& name) { return Registry::create(name); }

    /// Null also when the class of that name is no `T`.
    template <typename T>
    static std::unique_ptr<T> newInstanceOf(const std::string& name)
    {
        std::unique_ptr<MyClass> object = newInstance(name);
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
    }

private:
    using Registry = ClassRegistry<MyClass>;
};

} // namespace tarv
