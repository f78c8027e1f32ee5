/*
 * Opens the store file afresh and unwraps the record: the value under the key is a JSON object
 * whose "data" is JSON text again.
 */
#include "support/StoredRecord.h"

#include "core/text/JsonText.h"
#include "engine/store/KeyValueStore.h"

Json::Value storedRecord(const std::string& storeFile, const std::string& key)
{
    const engine::KeyValueStore onDisk(storeFile);
    const std::optional<Json::Value> wrapper = tarv::parseJsonObject(onDisk.getString(key));
    const std::optional<Json::Value> saved = tarv::parseJsonObject(wrapper ? (*wrapper)["data"].asString() : "");
    return saved.value_or(Json::Value());
}
