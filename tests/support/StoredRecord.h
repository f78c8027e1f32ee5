#pragma once

#include <json/value.h>

#include <string>

/// A record's document as a killed game would find it: under `key` in the store file `storeFile`, such as
/// "<data>/store.db" or "<data>/cloud.db". Null when there is none that can be read.
Json::Value storedRecord(const std::string& storeFile, const std::string& key);
