#pragma once

#include "core/table/TextTable.h"

namespace tarv {

/// Reads a table whose cells are separated by commas. A cell in double quotes may hold commas and doubled quotes,
/// but no line break.
class CsvParser : public TextTable
{
public:
    /// False when the file cannot be read.
    bool parser(const std::string& fileName);
};

} // namespace tarv
