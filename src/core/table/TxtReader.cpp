#include "core/table/TxtReader.h"

#include "core/text/StringTools.h"
#include "engine/files/Files.h"

namespace tarv {

bool TxtReader::read(const std::string& fileName, bool clear)
{
    if (clear)
        *this = {};
    const std::string text = engine::Files::read(fileName).value_or("");
    m_sText += text;
    for (std::string& line : StringTools::splitLines(text))
        m_lines.push_back(std::move(line));
    return true;
}

const std::string& TxtReader::getContext(unsigned line) const
{
    static const std::string empty;
    return line < m_lines.size() ? m_lines[line] : empty;
}

} // namespace tarv
