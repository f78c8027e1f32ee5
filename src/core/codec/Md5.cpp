#include "core/codec/Md5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace tarv {
namespace {

constexpr std::size_t kBlockSize = 64;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t sineConstant(std::size_t step)
{
    static const auto table = [] {
        std::array<std::uint32_t, 64> values{};
        for (std::size_t index = 0; index < values.size(); ++index)
            values[index] =
                static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(index + 1))), 32));
        return values;
    }();
    return table[step];
}

std::uint64_t bitCount(const MD5_CONTEXT& context)
{
    return std::uint64_t{context.count[1]} << 32 | context.count[0];
}

std::size_t bufferedBytes(const MD5_CONTEXT& context)
{
    return bitCount(context) / 8 % kBlockSize;
}

} // namespace

void Md5::MD5Init(MD5_CONTEXT* context)
{
    *context = {{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, {}, {}};
}

void Md5::MD5Update(MD5_CONTEXT* context, const unsigned char* bytes, std::size_t length)
{
    while (length > 0) {
        const std::size_t used = bufferedBytes(*context);
        const std::size_t taken = std::min(length, kBlockSize - used);
        MD5Memcpy(context->buffer + used, bytes, taken);
        if (used + taken == kBlockSize)
            MD5Transform(context->state, context->buffer);

        const std::uint64_t bits = bitCount(*context) + taken * 8;
        context->count[0] = static_cast<std::uint32_t>(bits);
        context->count[1] = static_cast<std::uint32_t>(bits >> 32);
        bytes += taken;
        length -= taken;
    }
}

void Md5::MD5Final(unsigned char* digest, MD5_CONTEXT* context)
{
    unsigned char length[sizeof context->count];
    Encode(length, context->count, sizeof length);

    constexpr unsigned char kPadding[kBlockSize] = {0x80};
    MD5Update(context, kPadding, kBlockSize - (bufferedBytes(*context) + sizeof length) % kBlockSize);
    MD5Update(context, length, sizeof length);
    Encode(digest, context->state, sizeof context->state);
    *context = {};
}

void Md5::MD5Transform(std::uint32_t* state, const unsigned char* block)
{
    std::uint32_t words[16];
    Decode(words, block, kBlockSize);

    std::array<std::uint32_t, 4> now{state[0], state[1], state[2], state[3]};
    for (std::size_t step = 0; step < 64; ++step) {
        const auto [a, b, c, d] = now;
        const std::size_t round = step / 16;
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::size_t word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixed[round] + sineConstant(step) + words[word[round] % 16];
        now = {d, b + std::rotl(sum, kRotations[round][step % 4]), b, c};
    }
    for (std::size_t index = 0; index < now.size(); ++index)
        state[index] += now[index];
}

void Md5::Encode(unsigned char* bytes, const std::uint32_t* words, std::size_t length)
{
    for (std::size_t index = 0; index < length; ++index)
        bytes[index] = static_cast<unsigned char>(words[index / 4] >> index % 4 * 8);
}

void Md5::Decode(std::uint32_t* words, const unsigned char* bytes, std::size_t length)
{
    std::fill_n(words, (length + 3) / 4, 0);
    for (std::size_t index = 0; index < length; ++index)
        words[index / 4] |= std::uint32_t{bytes[index]} << index % 4 * 8;
}

void Md5::MD5Memset(unsigned char* bytes, int value, std::size_t length)
{
    std::fill_n(bytes, length, static_cast<unsigned char>(value));
}

void Md5::MD5Memcpy(unsigned char* to, const unsigned char* from, std::size_t length)
{
    std::copy_n(from, length, to);
}

} // namespace tarv
