#include "engine/java/JavaClass.h"

#include <array>

namespace engine {
namespace {

const char* typeCode(const JavaValue& value)
{
    static constexpr std::array codes = {"V", "Z", "I", "F", "D", "Ljava/lang/String;"};
    static_assert(codes.size() == std::variant_size_v<JavaValue>);
    return codes[value.index()];
}

std::string signatureOf(const std::vector<JavaValue>& arguments, const JavaValue& result)
{
    std::string signature = "(";
    for (const JavaValue& argument : arguments)
        signature += typeCode(argument);
    return signature + ")" + typeCode(result);
}

} // namespace

JavaValue JavaClass::send(const char* method, std::vector<JavaValue> arguments, const JavaValue& fallback,
                          bool onInstance) const
{
    JavaBridge* bridge = JavaBridge::current();
    if (!bridge)
        return fallback;

    const JavaValue result =
        bridge->call({m_name, method, signatureOf(arguments, fallback), std::move(arguments), onInstance});
    return result.index() == fallback.index() ? result : fallback;
}

} // namespace engine
