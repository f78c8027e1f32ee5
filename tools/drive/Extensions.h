#pragma once

#include "drive/Arguments.h"
#include "drive/Driver.h"

#include <json/value.h>

#include <map>
#include <vector>

/// How the scripted player learns about a part of the game: a file in commands/ or state/ defines one of these as a
/// constant, and it is known from then on.
namespace drive {

/// A command of the script. It fails by throwing `Failure`, and may add fields to its answer.
///
///     const Command level("level N", [](Driver& driver, Arguments& arguments, Json::Value& answer) { ... });
struct Command
{
    using Run = std::function<void(Driver&, Arguments&, Json::Value& answer)>;

    /// The usage is the name and a word for each argument; optional ones are in square brackets.
    Command(std::string usageLine, Run function);

    static std::map<std::string, const Command*>& all();

    std::string usage;
    Run run;
};

template <typename Signature>
struct Extension
{
    explicit Extension(std::function<Signature> function) { all().push_back(std::move(function)); }

    static std::vector<std::function<Signature>>& all()
    {
        static std::vector<std::function<Signature>> functions;
        return functions;
    }
};

/// Adds fields to the answer of `state`.
using StateFields = Extension<void(const Driver&, Json::Value& state)>;

/// Keeps `until` waiting while the front screen, though in front, would ignore the player.
using BusyCheck = Extension<bool(engine::Node& front)>;

} // namespace drive
