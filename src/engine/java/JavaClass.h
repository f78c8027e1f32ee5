#pragma once

#include "engine/java/JavaBridge.h"

#include <type_traits>

namespace engine {

/// Calls the methods of one Java class by name. The signature follows from the C++ types, so
/// `call<bool>("has", 3)` calls "has" with "(I)Z". A missing method gives false, 0 or "".
class JavaClass
{
public:
    constexpr explicit JavaClass(const char* name) : m_name(name) {}

    template <typename Result = void, typename... Arguments>
    Result call(const char* method, const Arguments&... arguments) const
    {
        return invoke<Result>(method, {JavaValue(arguments)...}, false);
    }

    /// The same for a method of the object that the class's static `getInstance` returns.
    template <typename Result = void, typename... Arguments>
    Result callOnInstance(const char* method, const Arguments&... arguments) const
    {
        return invoke<Result>(method, {JavaValue(arguments)...}, true);
    }

private:
    template <typename Result>
    Result invoke(const char* method, std::vector<JavaValue> arguments, bool onInstance) const
    {
        if constexpr (std::is_void_v<Result>)
            send(method, std::move(arguments), {}, onInstance);
        else
            return std::get<Result>(send(method, std::move(arguments), Result(), onInstance));
    }

    /// The result always has the type of the fallback.
    JavaValue send(const char* method, std::vector<JavaValue> arguments, const JavaValue& fallback,
                   bool onInstance) const;

    const char* m_name;
};

} // namespace engine
