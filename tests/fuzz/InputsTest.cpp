/*
 * Feeds every file kept in the fuzz input directory to the target named by its folder, one test
 * per file, which passes if the program survives.
 */
#include "fuzz/Rig.h"
#include "fuzz/Target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

std::vector<std::string> keptInputs()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TABLEWREN_FUZZ_INPUTS)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(TABLEWREN_FUZZ_INPUTS));
    }
    // Directory order is unspecified, so sorting keeps the order of the tests stable.
    std::ranges::sort(names);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& input)
{
    std::string name = input.param;
    // Test names may hold only letters, digits and underscores. The unsigned parameter matters
    // because isalnum() is undefined for negative values.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

/// The fuzzers' seeds, and every input that once found a fault. Most such faults show only under the sanitizers.
class FuzzInput : public testing::TestWithParam<std::string>
{};

TEST_P(FuzzInput, IsSurvived)
{
    const std::filesystem::path name = GetParam();
    std::ifstream file(TABLEWREN_FUZZ_INPUTS / name, std::ios::binary);

    fuzz::Rig().feed(name.parent_path(), {std::istreambuf_iterator<char>(file), {}});
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzInput, testing::ValuesIn(keptInputs()), testName);

} // namespace
