#pragma once

#include <deque>
#include <string>

namespace tarv {

struct RecordContent
{
    long long m_nTime = 0;
    std::string m_sSceneID;
    int m_nOperatorID = 0;
    bool m_bIsPress = false;

    bool operator==(const RecordContent&) const = default;
};

/// A log of what the player did, which can be written as JSON and read back.
class Record
{
public:
    /// Adds an entry stamped with the present time.
    void pushRecord(const std::string& sceneId, int operatorId, bool isPress);
    /// Oldest first. The argument has no effect.
    std::deque<RecordContent> getRecordQueue(int /*unused*/ = 0) const { return m_queue; }

    /// The first call turns the entries into a text and drops them; later calls give that same text.
    std::string toJsonRecord();
    /// Replaces the entries. A text that is not of the written form leaves none.
    void setQueueRecode(const std::string& json);

private:
    std::deque<RecordContent> m_queue;
    std::string m_sJson;
};

} // namespace tarv
