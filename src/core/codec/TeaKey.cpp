#include "core/codec/TeaKey.h"

#include "core/codec/Md5.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"

#include <algorithm>
#include <vector>

namespace tarv {
namespace {

constexpr int kBlockSize = 8;
constexpr std::uint32_t kCycles = 32;
constexpr std::uint32_t kDelta = 0x9E3779B9;
/// An enciphered text begins with this word and its length.
constexpr std::uint32_t kTextTag = 0x4E455257;
constexpr std::size_t kHeaderWords = 2;
constexpr unsigned char kNoDigit = 255;

std::uint32_t scramble(std::uint32_t word, std::uint32_t sum, const std::uint32_t* halfKey)
{
    return ((word << 4) + halfKey[0]) ^ (word + sum) ^ ((word >> 5) + halfKey[1]);
}

int forEachBlock(unsigned char* buffer, int size, const std::uint32_t* key,
                 void (*cipher)(unsigned char*, const std::uint32_t*))
{
    if (size < 1)
        return 0;
    if (!buffer || !key || size % kBlockSize != 0)
        return TeaKey::BadArgument;
    for (int at = 0; at < size; at += kBlockSize)
        cipher(buffer + at, key);
    return size;
}

} // namespace

void TeaKey::EncipherQword(unsigned char* block, const std::uint32_t* key)
{
    std::uint32_t words[2];
    Md5::Decode(words, block, kBlockSize);
    for (std::uint32_t cycle = 1; cycle <= kCycles; ++cycle) {
        words[0] += scramble(words[1], cycle * kDelta, key);
        words[1] += scramble(words[0], cycle * kDelta, key + 2);
    }
    Md5::Encode(block, words, kBlockSize);
}

void TeaKey::DecipherQword(unsigned char* block, const std::uint32_t* key)
{
    std::uint32_t words[2];
    Md5::Decode(words, block, kBlockSize);
    for (std::uint32_t cycle = kCycles; cycle >= 1; --cycle) {
        words[1] -= scramble(words[0], cycle * kDelta, key + 2);
        words[0] -= scramble(words[1], cycle * kDelta, key);
    }
    Md5::Encode(block, words, kBlockSize);
}

int TeaKey::EncipherMemory(unsigned char* buffer, int size, const std::uint32_t* key)
{
    return forEachBlock(buffer, size, key, EncipherQword);
}

int TeaKey::DecipherMemory(unsigned char* buffer, int size, const std::uint32_t* key)
{
    return forEachBlock(buffer, size, key, DecipherQword);
}

int TeaKey::EncipherString(const std::wstring& text, std::wstring& hex, const std::uint32_t* key)
{
    hex.clear();
    if (!key)
        return BadArgument;
    if (text.empty())
        return 0;

    std::vector<std::uint32_t> words(kHeaderWords + text.size() + text.size() % 2);
    words[0] = kTextTag;
    words[1] = static_cast<std::uint32_t>(text.size());
    std::ranges::copy(text, words.begin() + kHeaderWords);
    std::vector<unsigned char> bytes(words.size() * 4);
    Md5::Encode(bytes.data(), words.data(), bytes.size());
    EncipherMemory(bytes.data(), static_cast<int>(bytes.size()), key);

    for (const unsigned char byte : bytes) {
        hex += StringTools::char_to_hex(byte / 16);
        hex += StringTools::char_to_hex(byte % 16);
    }
    return static_cast<int>(hex.size());
}

int TeaKey::DecipherString(const std::wstring& hex, std::wstring& text, const std::uint32_t* key)
{
    text.clear();
    if (!key || hex.size() / 2 % kBlockSize != 0 || hex.size() % 2 != 0 ||
        std::ranges::count(hex, kNoDigit, Asc2Hex) > 0)
        return BadArgument;
    if (hex.empty())
        return 0;

    std::vector<unsigned char> bytes(hex.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<unsigned char>(Asc2Hex(hex[2 * index]) * 16 + Asc2Hex(hex[2 * index + 1]));
    DecipherMemory(bytes.data(), static_cast<int>(bytes.size()), key);
    std::vector<std::uint32_t> words(bytes.size() / 4);
    Md5::Decode(words.data(), bytes.data(), bytes.size());

    if (words[0] != kTextTag || words[1] > words.size() - kHeaderWords)
        return BadContent;
    text.assign(words.begin() + kHeaderWords, words.begin() + kHeaderWords + words[1]);
    return static_cast<int>(text.size());
}

unsigned char TeaKey::Asc2Hex(wchar_t digit)
{
    const std::size_t value = std::min(std::wstring_view(L"0123456789ABCDEF").find(digit),
                                       std::wstring_view(L"0123456789abcdef").find(digit));
    return value == std::wstring_view::npos ? kNoDigit : static_cast<unsigned char>(value);
}

void TeaKey::GenerateEncKey(std::uint32_t* key)
{
    std::generate_n(key, 4, [] {
        const auto high = static_cast<std::uint32_t>(MathTools::randIntNum());
        return high << 16 | static_cast<std::uint32_t>(MathTools::randIntNum());
    });
}

} // namespace tarv
