/*
 * Keeps actions in a queue and carries them to JSON and back. Writing moves the queue into a
 * cached text. toJson, isEntry and fromJson must agree on the member names.
 */
#include "core/log/Record.h"

#include "core/text/JsonText.h"
#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"

#include <algorithm>
#include <utility>

namespace tarv {
namespace {

Json::Value toJson(const RecordContent& entry)
{
    Json::Value object;
    object["m_sSceneID"] = entry.m_sSceneID;
    object["m_nOperatorID"] = entry.m_nOperatorID;
    object["m_nTime"] = StringTools::toString(entry.m_nTime);
    object["m_bIsPress"] = entry.m_bIsPress;
    return object;
}

// The object test comes first because jsoncpp allows a lookup by name only on an object or null. A
// missing member reads as null, which converts to each of these types, so it passes.
bool isEntry(const Json::Value& value)
{
    return value.isObject() && value["m_nTime"].isConvertibleTo(Json::stringValue) &&
           value["m_sSceneID"].isConvertibleTo(Json::stringValue) &&
           value["m_nOperatorID"].isConvertibleTo(Json::intValue) &&
           value["m_bIsPress"].isConvertibleTo(Json::booleanValue);
}

RecordContent fromJson(const Json::Value& object)
{
    return {StringTools::toLong(object["m_nTime"].asString()), object["m_sSceneID"].asString(),
            object["m_nOperatorID"].asInt(), object["m_bIsPress"].asBool()};
}

} // namespace

void Record::pushRecord(const std::string& sceneId, int operatorId, bool isPress)
{
    m_queue.push_back({TimeTools::getTimestamp(), sceneId, operatorId, isPress});
}

std::string Record::toJsonRecord()
{
    if (m_sJson.empty()) {
        // Stays null rather than an array when the queue is empty; reading that back leaves an
        // empty queue too.
        Json::Value entries;
        for (const RecordContent& entry : std::exchange(m_queue, {}))
            entries.append(toJson(entry));
        m_sJson = writeJson(entries);
    }
    return m_sJson;
}

void Record::setQueueRecode(const std::string& json)
{
    m_queue.clear();
    const std::optional<Json::Value> entries = parseJson(json);
    // One bad entry rejects the whole text, so the queue is never half filled.
    if (!entries || !entries->isArray() || !std::all_of(entries->begin(), entries->end(), isEntry))
        return;
    for (const Json::Value& entry : *entries)
        m_queue.push_back(fromJson(entry));
}

} // namespace tarv
