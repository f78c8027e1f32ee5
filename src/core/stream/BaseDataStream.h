#pragma once

#include <cstdint>
#include <vector>

namespace tarv {

/// The base of byte streams: a buffer, empty at first, and a number that no other stream of the run has.
class BaseDataStream
{
public:
    BaseDataStream() = default;
    BaseDataStream(const BaseDataStream&) = delete;
    BaseDataStream& operator=(const BaseDataStream&) = delete;

    std::int64_t getId() const { return m_nId; }

protected:
    std::vector<std::uint8_t> m_buffer;

private:
    static inline std::int64_t g_id = 0;

    std::int64_t m_nId = g_id++;
};

} // namespace tarv
