#pragma once

#include <string>

namespace tarv {

/// Base64 between bytes and wide text, fit for addresses: "-", "_" and "." stand for "+", "/" and "=".
class Base64
{
public:
    /// Replaces `code` and returns its length.
    static int Encode(const unsigned char* bytes, int length, std::wstring& code);
    /// Reads `length` characters into a buffer of `GetDataLength(length)` bytes and returns how many it wrote.
    /// An unknown character counts as the digit 0; a last group that is neither complete nor padded is dropped.
    static int Decode(const std::wstring& code, int length, unsigned char* bytes);

    static int GetCodeLength(int byteCount) { return (byteCount + 2) / 3 * 4; }
    static int GetDataLength(int codeLength) { return codeLength - codeLength / 4; }
};

} // namespace tarv
