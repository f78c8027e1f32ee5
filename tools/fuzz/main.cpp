// libFuzzer's entry points. TABLEWREN_FUZZ_TARGET names the target; scripts/fuzz runs them all.

#include "fuzz/Rig.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* kDigits = "0123456789";
constexpr std::array kAwkwardNumbers = {"0",
                                        "-1",
                                        "1",
                                        "14",
                                        "53",
                                        "99",
                                        "3451",
                                        "65536",
                                        "2147483647",
                                        "-2147483648",
                                        "2000000000",
                                        "4294967296",
                                        "9223372036854775807",
                                        "-9223372036854775808",
                                        "1e39",
                                        "1e-39",
                                        "0.5",
                                        "nan",
                                        ""};

/// Changing single bytes seldom makes a number that overflows something.
std::string withAwkwardNumber(std::string text, unsigned seed)
{
    // The remainder of the seed picks the number and the quotient picks where the search starts.
    // Seed 40 with 19 numbers gives index 2, "1", and start 2, so "a=125;b" becomes "a=1;b". The +
    // 1 avoids a division by zero for an empty text.
    const std::size_t digit = text.find_first_of(kDigits, seed / kAwkwardNumbers.size() % (text.size() + 1));
    if (digit == std::string::npos)
        return text;
    // The search may start inside a number, so its first digit is looked for backwards. If the
    // digits reach the start of the text, npos + 1 wraps to 0.
    const std::size_t first = text.find_last_not_of(kDigits, digit) + 1;
    const std::size_t end = std::min(text.find_first_not_of(kDigits, digit), text.size());
    return text.replace(first, end - first, kAwkwardNumbers[seed % kAwkwardNumbers.size()]);
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t mostSize);

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t mostSize, unsigned seed)
{
    // About one mutation in three changes a number. Seeds that get past this are multiples of 3,
    // so they are divided by 3 to reach every remainder again.
    if (seed % 3 != 0)
        return LLVMFuzzerMutate(data, size, mostSize);
    // The new number can be longer than the old one, and the buffer holds no more than mostSize
    // bytes.
    const std::string text = withAwkwardNumber({data, data + size}, seed / 3).substr(0, mostSize);
    std::ranges::copy(text, data);
    return text.size();
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const target = std::getenv("TABLEWREN_FUZZ_TARGET");
    // Launched at the first input and kept for all later ones, as a launch for each would be slow.
    // It is never deleted, so its destructor does not run at exit.
    static auto* const rig = new fuzz::Rig;
    rig->feed(target ? target : "", {data, data + size});
    return 0;
}
}
#pragma GCC visibility pop
