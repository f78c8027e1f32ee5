/*
 * Opens a zip file read-only through libzip and unpacks single entries into memory. open resolves
 * the path, sets the password on the handle and passes the handle to a ZipArchive, which owns it
 * from then on. read locates an entry by name and drains it block by block.
 */
#include "engine/files/ZipArchive.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <zip.h>

#include <array>

namespace engine {
namespace {

// An entry's stated size is not trusted, and a few bytes can unpack to any size.
constexpr std::size_t largestEntry = 64 << 20;

// Only a count of 0, the end of the entry, gives a result, so a partly read entry is never
// returned. An entry of exactly the limit still passes, because the loop runs once more to meet
// its end.
std::optional<std::string> unpack(zip_file_t* entry)
{
    std::string bytes;
    std::array<char, 16384> block;
    while (bytes.size() <= largestEntry) {
        const zip_int64_t count = zip_fread(entry, block.data(), block.size());
        if (count < 0)
            break;
        if (count == 0)
            return bytes;
        bytes.append(block.data(), count);
    }
    return std::nullopt;
}

} // namespace

// zip_discard frees the handle without writing anything back.
ZipArchive::ZipArchive(zip* archive, std::string file) : m_archive(archive, zip_discard), m_file(std::move(file)) {}

std::optional<ZipArchive> ZipArchive::open(const std::string& file, const std::string& password)
{
    const std::string path = Files::fullPath(file);
    if (path.empty()) {
        reportMissing("file", file);
        return std::nullopt;
    }

    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) {
        log("%s is not a readable archive", file.c_str());
        return std::nullopt;
    }
    if (!password.empty())
        zip_set_default_password(archive, password.c_str());
    return ZipArchive(archive, file);
}

std::optional<std::string> ZipArchive::read(const std::string& entry) const
{
    const zip_int64_t index = zip_name_locate(m_archive.get(), entry.c_str(), 0);
    if (index < 0) {
        reportMissing("file", m_file + "/" + entry);
        return std::nullopt;
    }

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_archive.get(), index, 0),
                                                                 zip_fclose);
    // A null file is an entry that could not be opened.
    auto bytes = file ? unpack(file.get()) : std::nullopt;
    if (!bytes)
        log("Cannot read %s in %s: it is damaged, or the password is wrong", entry.c_str(), m_file.c_str());
    return bytes;
}

} // namespace engine
