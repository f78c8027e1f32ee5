/*
 * Boxes a number behind BaseObject, so code that holds an object made by name can show it through
 * toString. NumberBox keeps the number itself, MyString only its text. The concrete classes add
 * what registration needs: a static entry and a factory.
 */
#pragma once

#include "core/registry/BaseObject.h"
#include "core/text/StringTools.h"

namespace tarv {

/// A box for a number of one type; other numbers are converted as by a cast.
template <typename Number>
class NumberBox : public BaseObject
{
public:
    // For an int box the cast drops the fraction, 2.9 becoming 2, and the whole part must fit in
    // an int.
    void setValue(double value) { m_value = static_cast<Number>(value); }
    void operator=(double value) { setValue(value); }
    Number getValue() const { return m_value; }
    std::string toString() const override { return StringTools::toString(m_value); }

private:
    Number m_value = 0;
};

// The using-declaration brings back the assignment from a number, which the class's own implicit
// assignment would hide.
class MyDouble : public NumberBox<double>
{
public:
    static const MyClassInfo* const g_pMyClassInfo;
    static std::unique_ptr<MyClass> createMyClass() { return std::make_unique<MyDouble>(); }

    using NumberBox::operator=;
};

class MyInteger : public NumberBox<int>
{
public:
    static const MyClassInfo* const g_pMyClassInfo;
    static std::unique_ptr<MyClass> createMyClass() { return std::make_unique<MyInteger>(); }

    using NumberBox::operator=;
};

/// A box that keeps a number as its text.
class MyString : public BaseObject
{
public:
    static const MyClassInfo* const g_pMyClassInfo;
    static std::unique_ptr<MyClass> createMyClass() { return std::make_unique<MyString>(); }

    void setValue(int value) { m_sValue = StringTools::toString(value); }
    void setValue(double value) { m_sValue = StringTools::toString(value); }
    void operator=(int value) { setValue(value); }
    void operator=(double value) { setValue(value); }
    std::string toString() const override { return m_sValue; }

private:
    // Empty until a value is set, whereas a number box begins at 0.
    std::string m_sValue;
};

} // namespace tarv
