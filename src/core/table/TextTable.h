#pragma once

#include <deque>
#include <functional>
#include <string>

namespace tarv {

/// What the table readers share: a file as a rectangle of texts. Each line that is not empty is a row, and short rows
/// are filled out with empty cells. Nothing is trimmed or unescaped. Whatever lies outside the table reads as empty.
class TextTable
{
public:
    using Row = std::deque<std::string>;

    unsigned getRowCount() const { return static_cast<unsigned>(m_rows.size()); }
    unsigned getColumnCount() const { return static_cast<unsigned>((*this)[0].size()); }
    const std::string& getContext(unsigned row, unsigned column) const;
    const Row& operator[](unsigned row) const;
    const std::deque<Row>& getContextMap() const { return m_rows; }

protected:
    /// Replaces the table by the file's. False, and an empty table, when the file cannot be read.
    bool load(const std::string& fileName, const std::function<Row(const std::string& line)>& cutIntoCells);

private:
    std::deque<Row> m_rows;
};

} // namespace tarv
