#include "core/table/TxtParser.h"

#include "core/text/StringTools.h"

namespace tarv {

bool TxtParser::parser(const std::string& fileName, const std::string& separator)
{
    const std::string between = separator.empty() ? " " : separator;
    return load(fileName, [&](const std::string& line) { return StringTools::split(line, between); });
}

} // namespace tarv
