#include "core/table/ExcelParser.h"

#include "core/text/StringTools.h"

namespace tarv {

bool ExcelParser::parser(const std::string& fileName)
{
    return load(fileName, [](const std::string& line) { return StringTools::split(line, "\t"); });
}

} // namespace tarv
