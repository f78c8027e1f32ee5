#include "engine/java/JavaBridge.h"

#include <iomanip>
#include <sstream>

namespace engine {
namespace {

// Not destroyed at exit, when Java threads may still be calling through it.
JavaBridge* installed = nullptr;

struct Printer
{
    void operator()(std::monostate) const {}
    void operator()(const std::string& value) const { text << std::quoted(value); }
    void operator()(auto value) const { text << std::boolalpha << std::setprecision(10) << value; }

    std::ostream& text;
};

} // namespace

std::string JavaCall::describe() const
{
    std::ostringstream text;
    text << method << '(';
    for (std::size_t i = 0; i < arguments.size(); ++i)
        std::visit(Printer{text << (i > 0 ? ", " : "")}, arguments[i]);
    text << ')';
    return text.str();
}

JavaBridge* JavaBridge::current()
{
    return installed;
}

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge)
{
    delete installed;
    installed = bridge.release();
}

} // namespace engine
