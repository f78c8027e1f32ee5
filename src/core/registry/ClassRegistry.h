#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace tarv {

/// A name, and the function that makes an object of the class which goes by it.
template <typename Base, typename Pointer = std::unique_ptr<Base>>
struct ClassInfo
{
    std::string name;
    Pointer (*factory)() = nullptr;
};

/// Makes objects derived from `Base` by name. Classes enter themselves while the program loads, in any order;
/// of two with one name, the first stays.
template <typename Base, typename Pointer = std::unique_ptr<Base>>
class ClassRegistry
{
public:
    using Info = ClassInfo<Base, Pointer>;

    /// False for a null entry. The entry must live for the rest of the run.
    static bool add(const Info* info)
    {
        if (info)
            entries().emplace(info->name, info);
        return info != nullptr;
    }

    /// Makes an entry and adds it; meant for the initialiser of the static that keeps a class's entry.
    static const Info* add(std::string name, Pointer (*factory)())
    {
        static std::deque<Info> made;
        add(&made.emplace_back(Info{std::move(name), factory}));
        return &made.back();
    }

    /// Null when no class has that name.
    static Pointer create(const std::string& name)
    {
        const auto entry = entries().find(name);
        return entry == entries().end() ? nullptr : entry->second->factory();
    }

private:
    static std::map<std::string, const Info*>& entries()
    {
        static std::map<std::string, const Info*> entries;
        return entries;
    }
};

} // namespace tarv
