#pragma once

#include <iosfwd>
#include <string>

namespace Json {
class Value;
}

namespace drive {

class Driver;

/// Carries out one line and returns the fields of its answer. Throws `Failure`.
Json::Value runCommand(Driver& driver, const std::string& line);

/// Answers each line with a line of JSON, and carries on after a failure. False if there was one, or if the game asked
/// for something that does not exist.
bool runScript(Driver& driver, std::istream& script, std::ostream& answers);

/// The usage of every command, a line each.
std::string listCommands();

} // namespace drive
