#pragma once

#include <functional>
#include <map>
#include <string>

namespace fuzz {

class Rig;

/// One reader of untrusted text. It hands the input to the game and then uses what was read as the game would; a
/// fault shows as a sanitizer's report or an exception. A file in targets/ defines one as a constant.
struct Target
{
    using Run = std::function<void(Rig&, const std::string& input)>;

    Target(const std::string& name, Run run) { all()[name] = std::move(run); }

    static std::map<std::string, Run>& all()
    {
        static std::map<std::string, Run> targets;
        return targets;
    }
};

} // namespace fuzz
