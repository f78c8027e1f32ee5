/*
 * Feeds small texts to the table parsers and the line reader. The parsers drop blank lines and pad
 * short rows to the widest, giving a rectangle of cells, while the reader keeps blank lines and
 * can gather several files.
 */
#include "core/table/CsvParser.h"
#include "core/table/ExcelParser.h"
#include "core/table/TxtParser.h"
#include "core/table/TxtReader.h"
#include "support/TemporaryContent.h"

#include <gmock/gmock.h>

using namespace tarv;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Rows = std::deque<TextTable::Row>;

class TextTableTest : public testing::Test
{
protected:
    template <typename Parser, typename... Separator>
    Rows parse(std::string_view text, Separator... separator)
    {
        Parser table;
        EXPECT_TRUE(table.parser(content.write("table", text), separator...));
        return table.getContextMap();
    }

    TemporaryContent content;
};

} // namespace

TEST_F(TextTableTest, LinesBecomeARectangle)
{
    // A carriage return is removed wherever it stands, so "b\rc" becomes one cell. A separator at
    // the end of a line adds no cell: "b\tc\t" has two and is padded to three. Quotes and a byte
    // order mark stay in the text.
    const std::pair<const char*, Rows> cases[] = {
        {"", {}},
        {"\r\n\n", {}},
        {"a\r\n\r\nb\rc", {{"a"}, {"bc"}}},
        {"a\n\tx\t\"y\"\nb\tc\t\n", {{"a", "", ""}, {"", "x", "\"y\""}, {"b", "c", ""}}},
        {"\t", {{""}}},
        {"\xEF\xBB\xBFid\t #", {{"\xEF\xBB\xBFid", " #"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(parse<ExcelParser>(text), rows) << text;

    // The separator counts as a whole, so a comma without its space does not split; an empty one
    // falls back to splitting at the space.
    EXPECT_EQ(parse<TxtParser>("a,b, c", ", "), (Rows{{"a,b", "c"}}));
    EXPECT_EQ(parse<TxtParser>("a b", ""), (Rows{{"a", "b"}}));
}

TEST_F(TextTableTest, CommaCellsMayBeQuoted)
{
    // A quote matters only as the first character of a cell. Inside quotes a doubled one stands
    // for itself, and an unclosed cell runs to the end of the line. Text following a closing quote
    // turns into an empty cell of its own.
    const std::pair<const char*, TextTable::Row> cases[] = {
        {"a,,b", {"a", "", "b"}},     {",a,", {"", "a"}},           {",", {""}},
        {R"("a,b",c)", {"a,b", "c"}}, {R"("a""b""")", {R"(a"b")"}}, {R"("")", {""}},
        {R"(""",")", {R"(",)"}},      {R"("a,b)", {"a,b"}},         {R"("a"x,c)", {"a", "", "c"}},
        {R"(a"b)", {R"(a"b)"}},
    };
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(parse<CsvParser>(line), Rows{cells}) << line;
}

TEST_F(TextTableTest, WhatLiesOutsideIsEmptyAndAFailureLeavesNothing)
{
    CsvParser table;
    table.parser(content.write("table", "a,b"));
    EXPECT_EQ(table.getContext(0, 1), "b");
    EXPECT_EQ(table.getContext(0, 2) + table.getContext(1, 0) + table.getContext(-1, -1), "");
    EXPECT_THAT(table[1], IsEmpty());

    // A failed parse also clears the table loaded before.
    EXPECT_FALSE(table.parser("absent"));
    EXPECT_EQ(table.getRowCount() + table.getColumnCount(), 0u);
}

TEST_F(TextTableTest, TheTextReaderKeepsEmptyLinesAndCollectsFiles)
{
    TxtReader reader;
    reader.read(content.write("first", "a\r\n\nb"), false);
    // Passing false adds to what was read. The lines of both files stay apart, although the joined
    // text runs "b" and "c" together.
    reader.read(content.write("second", "c\n\r\n"), false);
    EXPECT_THAT(reader.getContexts(), ElementsAre("a", "", "b", "c", ""));
    EXPECT_EQ(reader.getContextString(), "a\r\n\nbc\n\r\n");
    EXPECT_EQ(reader[5], "");

    // Passing true drops the earlier text first. The result is true even for an absent file, so
    // only the counts show that nothing was read.
    EXPECT_TRUE(reader.read("absent", true));
    EXPECT_EQ(reader.getLineCount() + reader.getLenght(), 0);
}
