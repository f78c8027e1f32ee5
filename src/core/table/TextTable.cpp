#include "core/table/TextTable.h"

#include "core/text/StringTools.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace tarv {

const std::string& TextTable::getContext(unsigned row, unsigned column) const
{
    static const std::string empty;
    const Row& cells = (*this)[row];
    return column < cells.size() ? cells[column] : empty;
}

const TextTable::Row& TextTable::operator[](unsigned row) const
{
    static const Row empty;
    return row < m_rows.size() ? m_rows[row] : empty;
}

bool TextTable::load(const std::string& fileName, const std::function<Row(const std::string& line)>& cutIntoCells)
{
    m_rows.clear();
    const std::optional<std::string> text = engine::Files::read(fileName);
    if (!text)
        return false;

    std::size_t widest = 0;
    for (const std::string& line : StringTools::splitLines(*text))
        if (!line.empty())
            widest = std::max(widest, m_rows.emplace_back(cutIntoCells(line)).size());
    for (Row& row : m_rows)
        row.resize(widest);
    return true;
}

} // namespace tarv
