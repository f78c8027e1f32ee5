/*
 * Creates objects by class name from the registry that fills itself during static initialisation,
 * and checks the boxed values it makes. A name that is unknown, or whose object is not of the
 * requested type, yields an empty result.
 */
#include "core/registry/BoxedValues.h"

#include <gmock/gmock.h>

using namespace tarv;

TEST(MyClass, MakesWhatRegisteredWhileTheProgramLoaded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"BaseObject", "BaseObject"}, {"MyDouble", "0.000000"}, {"MyInteger", "0"}, {"MyString", ""}};
    for (const auto& [name, text] : cases) {
        const auto object = MyClass::newInstanceOf<BaseObject>(name);
        ASSERT_TRUE(object) << name;
        EXPECT_EQ(object->toString(), text);
        // The boxes do not report names of their own, so getClassName cannot tell them apart.
        EXPECT_EQ(object->getClassName(), "BaseObject");
    }
    EXPECT_FALSE(MyClass::newInstance("mystring"));
    EXPECT_FALSE(MyClass::newInstanceOf<MyDouble>("MyString"));
}

TEST(MyClass, TheFirstEntryOfANameStays)
{
    static const MyClassInfo impostor{"MyString", MyDouble::createMyClass};
    // A taken name still answers true, but the earlier creator stays; with the impostor in place
    // the cast to MyString below would fail.
    EXPECT_TRUE(MyClass::RegsiterMyClassInfo(&impostor));
    EXPECT_FALSE(MyClass::RegsiterMyClassInfo(nullptr));
    EXPECT_TRUE(MyClass::newInstanceOf<MyString>("MyString"));
}

TEST(BoxedValues, ConvertWhatTheyAreGiven)
{
    MyInteger integer;
    // Conversion cuts toward zero, so the result is -2 and not -3.
    integer = -2.9f;
    EXPECT_EQ(integer.getValue(), -2);

    MyString text;
    text = 7;
    EXPECT_EQ(text.toString(), "7");
    text = 2.5f;
    EXPECT_EQ(text.toString(), "2.500000");
}
