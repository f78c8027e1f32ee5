/*
 * Registers the class during static initialisation, so that PayInterface::create() can find it.
 */
#include "platform/store/PayAndroid.h"

const tarv::MyClassInfo* const PayAndroid::g_pMyClassInfo = registerClass(g_sPayName, createMyClass);
