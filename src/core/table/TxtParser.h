#pragma once

#include "core/table/TextTable.h"

namespace tarv {

/// Reads a table whose cells are separated by any text.
class TxtParser : public TextTable
{
public:
    /// False when the file cannot be read. An empty separator stands for one blank.
    bool parser(const std::string& fileName, const std::string& separator);
};

} // namespace tarv
