/*
 * Turns lines of text into calls on the driver and their results into lines of JSON. Commands
 * enter themselves in a map under the first word of their usage; `runCommand` finds them there,
 * checks the number of words and runs them. `runScript` does so line by line and turns each
 * `Failure` into an answer.
 */
#include "drive/Script.h"

#include "core/text/JsonText.h"
#include "drive/Extensions.h"
#include "engine/base/Log.h"

#include <istream>
#include <ostream>

namespace drive {
namespace {

/// "ok" comes first, where a reader looks for it; the writer would sort it among the fields.
std::string answerLine(bool ok, const Json::Value& fields)
{
    const std::string opening = ok ? R"({"ok":true)" : R"({"ok":false)";
    // The fields' own opening brace gives way to a comma: {"error":"x"} becomes
    // {"ok":false,"error":"x"}.
    return opening + (fields.empty() ? "}\n" : "," + tarv::writeJson(fields).substr(1));
}

bool answer(Driver& driver, const std::string& line, std::ostream& answers)
{
    try {
        // The command finishes before anything is written, so a failure leaves no half answer.
        answers << answerLine(true, runCommand(driver, line)) << std::flush;
        return true;
    } catch (const Failure& failure) {
        Json::Value fields;
        fields["error"] = failure.what();
        answers << answerLine(false, fields) << std::flush;
        return false;
    }
}

} // namespace

Command::Command(std::string usageLine, Run function) : usage(std::move(usageLine)), run(std::move(function))
{
    // Stores the object's address, so a command has to outlive its use and stay in place. A second
    // one of the same name replaces the first.
    all()[Arguments(usage).word()] = this;
}

std::map<std::string, const Command*>& Command::all()
{
    // Created on first use, so constants in other files can register in any order of
    // initialisation.
    static std::map<std::string, const Command*> commands;
    return commands;
}

Json::Value runCommand(Driver& driver, const std::string& line)
{
    Json::Value fields(Json::objectValue);
    Arguments arguments(line);
    const std::size_t given = arguments.count();
    if (given == 0)
        return fields;

    const std::string name = arguments.word();
    if (!Command::all().contains(name))
        throw Failure("There is no command " + name);
    const Command& command = *Command::all().at(name);
    // For "name A [B]" the required part is "name A", so two or three words are accepted, counting
    // the name.
    const std::string required = command.usage.substr(0, command.usage.find(" ["));
    if (given < Arguments(required).count() || given > Arguments(command.usage).count())
        throw Failure("Usage: " + command.usage);
    command.run(driver, arguments, fields);
    return fields;
}

bool runScript(Driver& driver, std::istream& script, std::ostream& answers)
{
    bool allWell = true;
    for (std::string line; std::getline(script, line);)
        allWell &= answer(driver, line, answers);
    // The reports come first in the condition, so they are taken even when a line has failed.
    return engine::takeMissingReports().empty() && allWell;
}

std::string listCommands()
{
    std::string list;
    for (const auto& [name, command] : Command::all())
        list += "  " + command->usage + "\n";
    return list;
}

} // namespace drive
