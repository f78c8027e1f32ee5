#pragma once

#include "core/table/TextTable.h"

namespace tarv {

/// Reads a table whose cells are separated by tabs.
class ExcelParser : public TextTable
{
public:
    /// False when the file cannot be read.
    bool parser(const std::string& fileName);
};

} // namespace tarv
