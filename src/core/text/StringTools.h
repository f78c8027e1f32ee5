#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace tarv {

/// Formatting, reading, comparing and cutting of texts. A text is a byte string: positions count bytes, case means
/// ASCII letters, and a blank is the space character alone. Nothing here fails: a text without a number reads as 0.
class StringTools
{
public:
    using Texts = std::deque<std::string>;

    // Numbers to text

    /// As printf, cut at 10239 bytes.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string toString(int value);
    static std::string toString(unsigned value);
    static std::string toString(long value);
    static std::string toString(long long value);
    static std::string toString(unsigned long value);
    /// With six decimals.
    static std::string toString(float value);
    static std::string toString(double value);
    static std::string toString(const char* bytes, int length);
    static std::string toString(const unsigned char* bytes, int length);

    /// Groups the digits of a decimal integer in place: "1,234,567".
    static void toThousandPlaceString(std::string& number);
    static std::string toThousandPlaceString(int value);
    static std::string toThousandPlaceString(long value);
    static std::string toThousandPlaceString(long long value);

    /// The short form from 1000 on, never rounded up: "1.9K", "12.3M", "2.0KM".
    static std::string toScienceString(long long value, int decimals);

    // Text to numbers

    /// Keeps the low 32 bits of a larger number.
    static int toInt(const std::string& text);
    static long toLong(const std::string& text);
    static long long toLongLong(const std::string& text);
    static float toFloat(const std::string& text);
    static double toDouble(const std::string& text);
    /// "25%" is 0.25 and "25" is 25.
    static float stringToPerceFloat(const std::string& text);
    /// Whether the text is digits with at most one point, which does not come first.
    static bool isCanToNum(std::string_view text);

    // Case, comparison and search

    static std::string toLowerString(std::string_view text);
    static std::string toLuUpperString(std::string_view text);
    static int getStringCount(std::string_view text);
    static int compare(std::string_view a, std::string_view b, bool ignoreCase = false);
    static bool isEqual(std::string_view a, std::string_view b, bool ignoreCase = false);
    /// The position of the first occurrence, or -1.
    static int find(std::string_view text, std::string_view part, bool ignoreCase = false);
    static bool isContain(std::string_view text, std::string_view part, bool ignoreCase = false);

    // Cutting

    /// Keeps empty pieces, except one at the very end. An empty separator cuts nothing.
    static Texts split(std::string_view text, std::string_view separator);
    /// Cuts at line feeds and drops every carriage return.
    static Texts splitLines(std::string_view text);
    static std::deque<int> splitToIntArray(std::string_view text, std::string_view separator);
    static std::deque<float> splitToFloatArray(std::string_view text, std::string_view separator);
    static std::deque<double> splitToDoubleArray(std::string_view text, std::string_view separator);
    static std::deque<long> splitToLongArray(std::string_view text, std::string_view separator);
    static std::deque<long long> splitToLongLongArray(std::string_view text, std::string_view separator);
    static std::deque<bool> splitToBoolArray(std::string_view text, std::string_view separator);
    static std::deque<int> toIntArray(const Texts& texts);
    static std::deque<float> toFloatArray(const Texts& texts);
    static std::deque<double> toDoubleArray(const Texts& texts);
    static std::deque<long> toLongArray(const Texts& texts);
    static std::deque<long long> toLongLongArray(const Texts& texts);
    static std::deque<bool> toBoolArray(const Texts& texts);

    // Editing

    static std::string trim(std::string_view text);
    /// Replaces every occurrence. An empty `from` replaces nothing.
    static std::string replace(std::string_view text, std::string_view from, std::string_view to);
    static std::string removeString(std::string_view text, std::string_view part);

    // Encodings

    /// The byte form is UTF-8. Conversion ends before a character that has no other form; without a UTF-8 locale on
    /// the machine it gives an empty text. The process's own locale is left alone.
    static std::string wstringToString(const std::wstring& text);
    static std::wstring stringToWString(const std::string& text);
    /// How many bytes belong to complete multi-byte characters.
    static int countUTF8(const char* text);
    static int countGBK(const char* text);
    static unsigned char char_to_hex(unsigned char value);

    // Paths

    /// Folds each ".." into the folder before it; one with no folder before it stays.
    static std::string getFilePath(std::string_view path);
    /// From the last slash or backslash on, which is included. Empty without one.
    static std::string getFileName(std::string_view path);
    /// With backslashes for slashes.
    static std::string toFilePathString(std::string_view path);
};

} // namespace tarv
