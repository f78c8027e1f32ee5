#include "core/text/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace tarv {

std::optional<Json::Value> parseJsonObject(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject())
            return value;
    } catch (const Json::Exception&) {
        // Nesting that is too deep is the one fault the reader throws for.
    }
    return std::nullopt;
}

std::string writeJson(const Json::Value& value)
{
    return Json::FastWriter().write(value);
}

} // namespace tarv
