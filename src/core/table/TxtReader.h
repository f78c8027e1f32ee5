#pragma once

#include <deque>
#include <string>

namespace tarv {

/// Collects text files, whole and as lines. Empty lines are kept; a line past the end reads as empty.
class TxtReader
{
public:
    /// Appends the file to what was read before, unless that is cleared. Always true: an unreadable file is empty.
    bool read(const std::string& fileName, bool clear = true);

    const std::string& getContextString() const { return m_sText; }
    long long getLenght() const { return static_cast<long long>(m_sText.size()); }

    const std::deque<std::string>& getContexts() const { return m_lines; }
    unsigned getLineCount() const { return static_cast<unsigned>(m_lines.size()); }
    const std::string& getContext(unsigned line) const;
    const std::string& operator[](unsigned line) const { return getContext(line); }

private:
    std::deque<std::string> m_lines;
    std::string m_sText;
};

} // namespace tarv
