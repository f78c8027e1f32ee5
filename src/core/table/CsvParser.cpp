#include "core/table/CsvParser.h"

#include <algorithm>
#include <string_view>

namespace tarv {

namespace {

void skip(std::string_view& rest, std::size_t count)
{
    rest.remove_prefix(std::min(count, rest.size()));
}

std::string takeUpTo(std::string_view& rest, char end)
{
    std::string taken(rest.substr(0, rest.find(end)));
    skip(rest, taken.size() + 1);
    return taken;
}

std::string takeQuotedCell(std::string_view& rest)
{
    skip(rest, 1);
    std::string cell = takeUpTo(rest, '"');
    while (rest.starts_with('"')) {
        skip(rest, 1);
        cell += '"' + takeUpTo(rest, '"');
    }
    // Whatever follows the closing quote is taken for the comma.
    skip(rest, 1);
    return cell;
}

TextTable::Row cutIntoCells(std::string_view line)
{
    TextTable::Row cells;
    while (!line.empty())
        cells.push_back(line.starts_with('"') ? takeQuotedCell(line) : takeUpTo(line, ','));
    return cells;
}

} // namespace

bool CsvParser::parser(const std::string& fileName)
{
    return load(fileName, cutIntoCells);
}

} // namespace tarv
