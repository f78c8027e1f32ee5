#include "core/text/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace tarv {

std::optional<Json::Value> parseJson(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
        // Nesting that is too deep is the one fault the reader throws for.
    }
    return std::nullopt;
}

std::optional<Json::Value> parseJsonObject(std::string_view text)
{
    auto value = parseJson(text);
    if (value && !value->isObject())
        value.reset();
    return value;
}

bool readText(const Json::Value& value, std::string& field)
{
    if (value.isString())
        field = value.asString();
    return value.isString();
}

std::string writeJson(const Json::Value& value)
{
    return Json::FastWriter().write(value);
}

} // namespace tarv
