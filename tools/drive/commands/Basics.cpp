/*
 * Registers the commands that hand their arguments to a single method of the driver. Arguments are
 * taken from the line one after another, so the order of the reads is the order in the usage text.
 */
#include "drive/Extensions.h"

namespace drive {
namespace {

using Json::Value;

const Command wait("wait SECONDS",
                   [](Driver& driver, Arguments& arguments, Value&) { driver.wait(arguments.seconds()); });

const Command until("until CLASS [SECONDS]", [](Driver& driver, Arguments& arguments, Value&) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const std::string screenClass = arguments.word();
    driver.until(screenClass, arguments.secondsOr(Driver::kPatience));
});

const Command away("away SECONDS",
                   [](Driver& driver, Arguments& arguments, Value&) { driver.away(arguments.seconds()); });

const Command press("press NAME[/NAME...]",
                    [](Driver& driver, Arguments& arguments, Value&) { driver.press(arguments.word()); });

const Command tap("tap X Y", [](Driver& driver, Arguments& arguments, Value&) { driver.tap(arguments.point()); });

const Command drag("drag X1 Y1 X2 Y2", [](Driver& driver, Arguments& arguments, Value&) {
    // Read first for the same reason; otherwise the drag could run from the second point to the
    // first.
    const engine::Vec2 from = arguments.point();
    driver.drag(from, arguments.point());
});

const Command back("back", [](Driver& driver, Arguments&, Value&) { driver.back(); });

const Command state("state", [](Driver& driver, Arguments&, Value& answer) { answer = driver.state(); });

const Command shot("shot FILE.png",
                   [](Driver& driver, Arguments& arguments, Value&) { driver.shot(arguments.word()); });

} // namespace
} // namespace drive
