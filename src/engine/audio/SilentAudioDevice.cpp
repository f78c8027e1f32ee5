/*
 * Hands out rising voice numbers and remembers just the looping ones, until they are released.
 */
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

int SilentAudioDevice::start(const std::string&, bool loop, float)
{
    if (loop)
        m_looping.insert(m_nextVoice);
    return m_nextVoice++;
}

} // namespace engine
