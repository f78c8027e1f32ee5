/*
 * Compares the codecs with known results, with the system's md5sum and base64, and with their own
 * way back. Two base64 forms are tried, one for byte strings in KeyTools and a wide one in Base64
 * with other signs. Broken input and a wrong key pin down what the decoders return when they
 * cannot go on.
 */
#include "core/codec/Base64.h"
#include "core/codec/KeyTools.h"
#include "core/codec/Md5.h"
#include "core/codec/TeaKey.h"
#include "core/text/StringTools.h"
#include "engine/files/Files.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace tarv;
using vandrel::KeyTools;

namespace {

const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Hashed in two pieces, so that the buffering is tried too.
std::string md5(const std::string& text)
{
    MD5_CONTEXT context;
    Md5::MD5Init(&context);
    const std::size_t cut = text.size() / 3;
    Md5::MD5Update(&context, bytesOf(text), cut);
    Md5::MD5Update(&context, bytesOf(text) + cut, text.size() - cut);
    unsigned char digest[16];
    Md5::MD5Final(digest, &context);
    std::string hex;
    for (const unsigned char byte : digest)
        hex += StringTools::format("%02x", byte);
    return hex;
}

std::string decoded(const std::wstring& code)
{
    const int length = static_cast<int>(code.size());
    std::vector<unsigned char> bytes(static_cast<std::size_t>(Base64::GetDataLength(length)));
    return {bytes.begin(), bytes.begin() + Base64::Decode(code, length, bytes.data())};
}

// The tool goes unquoted into the shell, so it may be a whole command; a pipeline needs
// parentheses, or the input would go to its last program.
std::string pipedThrough(const std::string& tool, const std::string& input)
{
    const TemporaryDirectory folder;
    const std::string file = folder.path("data");
    engine::Files::write(file, input);
    EXPECT_EQ(std::system((tool + " < '" + file + "' > '" + file + ".out'").c_str()), 0);
    return engine::Files::read(file + ".out").value();
}

} // namespace

TEST(Codecs, AgreeWithThePublishedVectors)
{
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(KeyTools::encodeBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(KeyTools::decodeBase64("Zm9vYmE="), "fooba");

    constexpr std::uint32_t kZeroKey[4] = {};
    unsigned char block[8] = {};
    TeaKey::EncipherQword(block, kZeroKey);
    EXPECT_THAT(block, testing::ElementsAre(0x0A, 0x3A, 0xEA, 0x41, 0x40, 0xA9, 0xBA, 0x94));
}

TEST(Codecs, AgreeWithTheSystemToolsAroundEveryBlockBoundary)
{
    // Lengths 1 to 3 cover the base64 endings. From 56 bytes on, the MD5 padding and length no
    // longer fit into the same block of 64, and at 64 the data fills it.
    for (const int length : {1, 2, 3, 55, 56, 57, 63, 64, 65, 120, 1000}) {
        std::string data;
        // 151 is odd, so 256 steps in a row give all 256 byte values.
        for (int index = 0; index < length; ++index)
            data += static_cast<char>(index * 151 + 255);
        // md5sum prints a file name after the 32 digits.
        EXPECT_EQ(md5(data), pipedThrough("md5sum", data).substr(0, 32));
        EXPECT_EQ(KeyTools::encodeBase64(data), pipedThrough("base64 -w0", data));
        EXPECT_EQ(KeyTools::decodeBase64(KeyTools::encodeBase64(data)), data);

        std::wstring code;
        EXPECT_EQ(Base64::Encode(bytesOf(data), length, code), Base64::GetCodeLength(length));
        EXPECT_EQ(StringTools::wstringToString(code), pipedThrough("(base64 -w0 | tr '+/=' '\\-_.')", data));
        EXPECT_EQ(decoded(code), data);
    }
}

TEST(Codecs, DecodersEndAtBrokenInput)
{
    // Decoding ends at the space, and Zm holds one whole byte.
    EXPECT_EQ(KeyTools::decodeBase64("Zm 8="), "f");
    EXPECT_EQ(decoded(L"Zm9vYg"), "foo");
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(decoded(L"Zm9v."), std::string("foo\0", 4));
    // The foreign sign counts as zero bits: the last two bits of 9 are 01, and 01000000 is @.
    EXPECT_EQ(decoded(L"Zm9\u4e00"), "fo@");
}

TEST(Codecs, EncipheredTextNeedsItsKey)
{
    std::uint32_t key[4];
    std::uint32_t otherKey[4];
    TeaKey::GenerateEncKey(key);
    TeaKey::GenerateEncKey(otherKey);
    std::wstring hex;
    std::wstring text;
    // 48 hex digits are 24 bytes, three blocks of 8.
    ASSERT_EQ(TeaKey::EncipherString(L"a牌c", hex, key), 48);
    EXPECT_EQ(TeaKey::DecipherString(hex, text, key), 3);
    EXPECT_EQ(text, L"a牌c");
    EXPECT_EQ(TeaKey::DecipherString(hex, text, otherKey), TeaKey::BadContent);
    // One digit less leaves an odd count, and G is not a hex digit.
    EXPECT_EQ(TeaKey::DecipherString(hex.substr(1), text, key), TeaKey::BadArgument);
    EXPECT_EQ(TeaKey::DecipherString(L"G" + hex.substr(1), text, key), TeaKey::BadArgument);

    EXPECT_NE(KeyTools::encryptXOR("secret", "key"), "secret");
    EXPECT_EQ(KeyTools::decryptXOR(KeyTools::encryptXOR("secret", "key"), "key"), "secret");
}
