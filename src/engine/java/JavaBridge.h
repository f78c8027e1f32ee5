#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or a result of a Java method. Texts are UTF-8; the empty state is "no result".
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string>;

struct JavaCall
{
    /// As it would be written in Java: `use("Wild", 1, 0.5)`.
    std::string describe() const;

    /// With slashes: "java/lang/System".
    std::string className;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;
    /// An instance method of the object that the class's static `getInstance` returns, and not a static one.
    bool onInstance = false;
};

/// The one way to the application's Java layer, or to a host that answers in its place. Game code calls it through
/// `JavaClass`.
class JavaBridge
{
public:
    /// Null when the host has installed none; every method is then missing.
    static JavaBridge* current();

    /// Call it before the game starts.
    static void install(std::unique_ptr<JavaBridge> bridge);

    virtual ~JavaBridge() = default;

    /// Looks the method up and calls it on this thread. No result when it is missing or throws.
    virtual JavaValue call(const JavaCall& call) = 0;
};

} // namespace engine
