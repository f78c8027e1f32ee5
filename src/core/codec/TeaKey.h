#pragma once

#include <cstdint>
#include <string>

namespace tarv {

/// The Tiny Encryption Algorithm over blocks of 8 bytes, buffers and wide texts. A key is four words.
/// Operations that return a number return a length, 0 for empty input, or one of the two errors.
class TeaKey
{
public:
    /// A missing buffer or key, a length of the wrong multiple, or a character that is no hexadecimal digit.
    static constexpr int BadArgument = -9;
    /// The deciphered bytes are not a text: the key is wrong or the data damaged.
    static constexpr int BadContent = -15;

    static void EncipherQword(unsigned char* block, const std::uint32_t* key);
    static void DecipherQword(unsigned char* block, const std::uint32_t* key);
    static int EncipherMemory(unsigned char* buffer, int size, const std::uint32_t* key);
    static int DecipherMemory(unsigned char* buffer, int size, const std::uint32_t* key);
    /// The enciphered form is hexadecimal text.
    static int EncipherString(const std::wstring& text, std::wstring& hex, const std::uint32_t* key);
    static int DecipherString(const std::wstring& hex, std::wstring& text, const std::uint32_t* key);

    /// 255 for a character that is no hexadecimal digit.
    static unsigned char Asc2Hex(wchar_t digit);
    /// Draws from the game's shared generator, so the key is no secret from someone who knows the seed.
    static void GenerateEncKey(std::uint32_t* key);
};

} // namespace tarv
