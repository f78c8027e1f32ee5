#pragma once

namespace engine {

/// The bits that an application asks of its drawing surface.
struct ContextAttributes
{
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

/// What a host tells the game about the life of the process.
class Application
{
public:
    virtual ~Application() = default;

    virtual ContextAttributes contextAttributes() const = 0;
    /// Called once, when the view has its frame size. False ends the process.
    virtual bool launch() = 0;
    /// Called strictly in pairs, except that the process may end after a background.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
