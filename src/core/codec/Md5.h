#pragma once

#include <cstddef>
#include <cstdint>

namespace tarv {

/// The running state of one digest.
struct MD5_CONTEXT
{
    std::uint32_t state[4];
    /// Bits hashed so far, low word first.
    std::uint32_t count[2];
    unsigned char buffer[64];
};

/// The MD5 message digest of RFC 1321.
class Md5
{
public:
    static void MD5Init(MD5_CONTEXT* context);
    static void MD5Update(MD5_CONTEXT* context, const unsigned char* bytes, std::size_t length);
    /// Writes 16 bytes and clears the context.
    static void MD5Final(unsigned char* digest, MD5_CONTEXT* context);

    /// Hashes one block of 64 bytes into the four words of the state.
    static void MD5Transform(std::uint32_t* state, const unsigned char* block);
    /// Between words and little-endian bytes; the length counts bytes.
    static void Encode(unsigned char* bytes, const std::uint32_t* words, std::size_t length);
    static void Decode(std::uint32_t* words, const unsigned char* bytes, std::size_t length);
    static void MD5Memset(unsigned char* bytes, int value, std::size_t length);
    static void MD5Memcpy(unsigned char* to, const unsigned char* from, std::size_t length);
};

} // namespace tarv
