#include "core/text/StringTools.h"

namespace tarv {
namespace {

std::string join(const StringTools::Texts& pieces, char separator)
{
    std::string text;
    for (const std::string& piece : pieces)
        text += piece + separator;
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

std::string StringTools::getFilePath(std::string_view path)
{
    Texts kept;
    // The added slash keeps `split` from dropping the empty piece behind one that ends the path.
    for (const std::string& piece : split(std::string(path) + "/", "/")) {
        if (piece == ".." && !kept.empty() && !kept.back().empty() && kept.back() != "..")
            kept.pop_back();
        else
            kept.push_back(piece);
    }
    return join(kept, '/');
}

std::string StringTools::getFileName(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? std::string() : std::string(path.substr(separator));
}

std::string StringTools::toFilePathString(std::string_view path)
{
    return join(split(path, "/"), '\\');
}

} // namespace tarv
