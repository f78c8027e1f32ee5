/*
 * Checks the log file, the JSON form of the operation record and the numbering of data streams.
 * The logger is pointed at a temporary writable directory before a Log is made, since making one
 * empties the file there.
 */
#include "core/log/Log.h"

#include "core/log/Record.h"
#include "core/stream/BaseDataStream.h"
#include "core/stream/CellStream.h"
#include "engine/files/Files.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using namespace tarv;

TEST(Logger, StartsAnEmptyFileAndWritesEveryLevel)
{
    const TemporaryDirectory folder;
    ASSERT_TRUE(engine::Files::setWritableDirectory(folder.path()));
    const std::string file = engine::Files::writableDirectory() + "Log.txt";
    // The old line must vanish: the pattern below is anchored to the start of the file.
    engine::Files::write(file, "the last run\n");

    Log log;
    log.setLevel(BaseLog::Level::Error);
    log.doLog(BaseLog::Level::Debug, "%d%%", 100);
    // An unknown level is labelled Info, and the text is cut to 16,380 characters. The Error level
    // set above does not hold back these direct calls.
    log.doLog(BaseLog::Level{7}, "%s", std::string(20'000, 'x').c_str());

    const std::string written = engine::Files::read(file).value();
    EXPECT_THAT(written, testing::ContainsRegex("^\\[[0-9]{4}-[0-9]+-[0-9]+ [0-9:]+]\\[Debug]100%\n"));
    EXPECT_THAT(written, testing::EndsWith("[Info]" + std::string(16'380, 'x') + "\n"));
}

TEST(OperationLog, IsWrittenOnceAndReadBack)
{
    Record record;
    record.pushRecord("map", 3, true);
    record.pushRecord("board", 4, false);
    const auto entries = record.getRecordQueue();
    const std::string json = record.toJsonRecord();
    EXPECT_THAT(json, testing::StartsWith(R"([{"m_bIsPress":true,"m_nOperatorID":3,"m_nTime":")"));

    record.pushRecord("late", 5, true);
    // Once the JSON has been made, a later push no longer alters it. Reading it back replaces the
    // queue, which drops "late".
    EXPECT_EQ(record.toJsonRecord(), json);
    record.setQueueRecode(json);
    EXPECT_EQ(record.getRecordQueue(), entries);
    EXPECT_EQ(Record().toJsonRecord(), "null\n");
}

TEST(OperationLog, TextOfTheWrongShapeGivesAnEmptyLog)
{
    // Covers broken JSON, a root that is no array, an element that is no object, and fields of the
    // wrong type or range. The entry pushed beforehand must go too.
    for (const char* json : {"", "[{", "{}", "7", "[{},1]", R"([{"m_nOperatorID":"x"}])", R"([{"m_nOperatorID":1e30}])",
                             R"([{"m_nTime":[1]}])"}) {
        Record record;
        record.pushRecord("map", 1, true);
        record.setQueueRecode(json);
        EXPECT_TRUE(record.getRecordQueue().empty()) << json;
    }
}

TEST(DataStreams, NeverReuseAnId)
{
    const std::int64_t first = BaseDataStream().getId();
    EXPECT_EQ(BaseDataStream().getId(), first + 1);
}
