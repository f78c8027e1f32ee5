/*
 * Registers the boxes while the program loads; each initialiser is looked up in its own class, so
 * createMyClass names that class's factory.
 */
#include "core/registry/BoxedValues.h"

namespace tarv {

const MyClassInfo* const BaseObject::g_pMyClassInfo = registerClass("BaseObject", createMyClass);
const MyClassInfo* const MyDouble::g_pMyClassInfo = registerClass("MyDouble", createMyClass);
const MyClassInfo* const MyInteger::g_pMyClassInfo = registerClass("MyInteger", createMyClass);
const MyClassInfo* const MyString::g_pMyClassInfo = registerClass("MyString", createMyClass);

} // namespace tarv
