#pragma once

#include "core/registry/MyClass.h"

namespace tarv {

/// The base of the boxed values: anything that can be made by name and shown as text.
class BaseObject : public MyClass
{
public:
    static const MyClassInfo* const g_pMyClassInfo;
    static std::unique_ptr<MyClass> createMyClass() { return std::make_unique<BaseObject>(); }

    virtual std::string toString() const { return "BaseObject"; }
    /// This class's name, also for the boxes.
    std::string getClassName() const { return g_pMyClassInfo ? g_pMyClassInfo->name : "NoKnown"; }
};

} // namespace tarv
