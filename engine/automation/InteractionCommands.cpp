/*
 * Turns lines of a test script into simulated player input, messages to scene objects and checks
 * of what the scene shows, by registering named handlers with a ScriptRunner. A handler returns
 * nothing on success or a text saying why it failed; many come with a checker that parses the same
 * arguments first, which lets the handler read the parsed values without testing them again.
 * Presses, drags, finger lines, key taps and screenshots also run one frame, while axis, button
 * and gamepad lines only set a state that later frames read. Fingers and the scripted gamepad live
 * in the engine's Input between lines, and marked poses live in a table shared by the marking
 * handlers, so a finger must be down before it moves and an object marked before it is measured.
 */
#include "engine/automation/InteractionCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"

namespace ww {

namespace {

using Result = ScriptRunner::Result;

// Names match exactly, case included, so "a" is no key. The single-letter test comes first, which
// makes "F" the letter and leaves "F5" to the function-key branch.
std::optional<Key> keyNamed(std::string_view name) {
    // Counts on from the first key of a run, so the enumerators of Key must be consecutive within
    // A to Z, Num0 to Num9 and F1 to F12. "C" is A plus 2 and "F5" is F1 plus 4.
    auto offset = [](Key first, int i) { return Key(int(first) + i); };
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return offset(Key::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return offset(Key::Num0, name[0] - '0');
    if (name.size() >= 2 && name[0] == 'F') {
        const auto n = ScriptRunner::number(name.substr(1));
        // The range is tested before the conversion to int, and the last test turns away fractions
        // such as "F1.5". A name that fails here still goes on to the table below.
        if (n && *n >= 1 && *n <= 12 && *n == int(*n))
            return offset(Key::F1, int(*n) - 1);
    }
    static const std::pair<std::string_view, Key> named[] = {
        {"Space", Key::Space},         {"Enter", Key::Enter},
        {"Escape", Key::Escape},       {"Tab", Key::Tab},
        {"Backspace", Key::Backspace}, {"Left", Key::Left},
        {"Right", Key::Right},         {"Up", Key::Up},
        {"Down", Key::Down},           {"Back", Key::AndroidBack},
        {"LeftShift", Key::LeftShift}, {"LeftCtrl", Key::LeftCtrl}};
    for (auto& [n, k] : named)
        if (n == name)
            return k;
    return std::nullopt;
}

// Serves both expect-active and expect-inactive. A path that finds no object fails either way, so
// expect-inactive can't pass on a mistyped path. The state tested is that of the whole hierarchy:
// an object under an inactive parent counts as inactive.
Result activeState(std::string_view path, bool wantActive) {
    SceneObject* o = findObject(path);
    if (!o)
        return "no object at " + std::string(path);
    if (o->activeInHierarchy() == wantActive)
        return std::nullopt;
    return std::string(path) + (wantActive ? " is inactive" : " is active");
}

// Looks at the form of the line only; whether a widget exists at the path is found out when the
// drag runs.
Result checkDrag(std::string_view args) {
    const auto [path, rest] = ScriptRunner::firstWord(args);
    const auto [dx, dy] = ScriptRunner::firstWord(rest);
    if (path.empty() || !ScriptRunner::number(dx) || !ScriptRunner::number(dy))
        return std::string("drag needs a path and two distances, like: drag Canvas/Row -300 0");
    return std::nullopt;
}

Result checkAxis(std::string_view args) {
    // The value is split off the end because axis names may hold spaces: "Mouse X 0.5" gives the
    // name "Mouse X" and the value "0.5".
    const auto [name, value] = ScriptRunner::lastWord(args);
    if (name.empty() || !ScriptRunner::number(value))
        return std::string("axis needs a name and a value, like: axis Vertical 1 or axis Mouse X 0.5");
    return std::nullopt;
}

Result checkButton(std::string_view args) {
    // Split from the end like an axis line, so a button name may hold spaces too. The handler
    // treats whatever isn't "down" as a release, which is why other words have to be refused here.
    const auto [name, state] = ScriptRunner::lastWord(args);
    if (name.empty() || (state != "down" && state != "up"))
        return std::string("button needs a name and down or up, like: button Jump down");
    return std::nullopt;
}

// An unknown name gives nothing, which checkPadButton turns into its message. The pad-button
// handler reads the result without a test, so both must go on using this same lookup.
std::optional<GamepadButton> padButtonNamed(std::string_view name) {
    static const std::pair<std::string_view, GamepadButton> named[] = {
        {"South", GamepadButton::South},
        {"East", GamepadButton::East},
        {"West", GamepadButton::West},
        {"North", GamepadButton::North},
        {"LeftShoulder", GamepadButton::LeftShoulder},
        {"RightShoulder", GamepadButton::RightShoulder},
        {"LeftStick", GamepadButton::LeftStick},
        {"RightStick", GamepadButton::RightStick},
        {"Back", GamepadButton::Back},
        {"Start", GamepadButton::Start},
        {"DPadUp", GamepadButton::DPadUp},
        {"DPadDown", GamepadButton::DPadDown},
        {"DPadLeft", GamepadButton::DPadLeft},
        {"DPadRight", GamepadButton::DPadRight}};
    for (auto& [n, b] : named)
        if (n == name)
            return b;
    return std::nullopt;
}

Result checkPadButton(std::string_view args) {
    // Pad button names are single words, so this line splits from the front, and everything after
    // the name has to be exactly "down" or "up".
    const auto [name, state] = ScriptRunner::firstWord(args);
    if (!padButtonNamed(name) || (state != "down" && state != "up"))
        return std::string(
            "pad-button needs a button (South, East, West, North, LeftShoulder, RightShoulder, "
            "LeftStick, RightStick, Back, Start, DPadUp, DPadDown, DPadLeft, DPadRight) and "
            "down or up, like: pad-button South down");
    return std::nullopt;
}

/// "left" or "right" and the numbers after it, each in [lo, 1].
std::optional<std::pair<bool, std::vector<float>>> sideAndValues(std::string_view args, size_t count,
                                                                 float lo) {
    // The flag in the result is true for left. Sticks ask for two values with a lower bound of -1,
    // triggers for one with a lower bound of 0: "left 0 -1" gives true with {0, -1}, while "right
    // 1.5" gives nothing. Checker and handler must pass the same count and bound, since the
    // handler reads the result and indexes the values untested.
    auto [side, rest] = ScriptRunner::firstWord(args);
    if (side != "left" && side != "right")
        return std::nullopt;
    std::vector<float> values;
    // Takes one word per round and carries on with the tail, so a single bad word rejects the
    // whole line.
    while (!rest.empty()) {
        const auto [word, tail] = ScriptRunner::firstWord(rest);
        const auto n = ScriptRunner::number(word);
        if (!n || *n < lo || *n > 1.0)
            return std::nullopt;
        values.push_back(float(*n));
        rest = tail;
    }
    // Compared only once all words are read, so too many values are refused as well as too few.
    if (values.size() != count)
        return std::nullopt;
    return std::make_pair(side == "left", values);
}

Result checkKey(std::string_view name) {
    if (keyNamed(name))
        return std::nullopt;
    return "no key named " + std::string(name);
}

/// A message's value as typed: nothing, a number (sent as a float) or a text.
Value messageValue(std::string_view text) {
    // An empty value is sent as an empty Value and not as an empty text, so a message typed
    // without a value differs from one that carries text.
    if (text.empty())
        return {};
    if (const auto n = ScriptRunner::number(text))
        return float(*n);
    return std::string(text);
}

Result checkSend(std::string_view command, std::string_view args) {
    const auto [target, rest] = ScriptRunner::firstWord(args);
    // Only the target and the message name are required; a value after them is optional and isn't
    // looked at here.
    if (target.empty() || ScriptRunner::firstWord(rest).first.empty())
        return std::string(command) + " needs a target and a message, like: " + std::string(command) +
               (command == "send" ? " Canvas/HUD Damage 10" : " Animal Damage 1000");
    return std::nullopt;
}

Result checkTagCount(std::string_view args) {
    const auto [tag, count] = ScriptRunner::firstWord(args);
    const auto n = ScriptRunner::number(count);
    // The range is checked before the whole-number test: a count beyond an int has no int to compare with.
    if (tag.empty() || !n || *n < 0 || *n > std::numeric_limits<int>::max() || *n != std::floor(*n))
        return std::string(
            "expect-tag-count needs a tag and a whole number, like: expect-tag-count Animal 4");
    return std::nullopt;
}

/// Sends `message` with the value typed after it to every object in `targets`; fails when there is none.
Result sendTo(const std::vector<SceneObject*>& targets, std::string_view what, std::string_view rest) {
    // An empty list is a failure, so a script can't pass by sending to something that isn't there.
    if (targets.empty())
        return "no live object " + std::string(what);
    // Everything after the message name is the value: "Damage 10" sends Damage with the float 10,
    // and a value of several words stays together as one text.
    const auto [message, value] = ScriptRunner::firstWord(rest);
    for (SceneObject* o : targets)
        sendMessage(*o, message, messageValue(value));
    return std::nullopt;
}

/// A finger's number as typed: a whole number from 1 to 99 (the pointer and the script's presses have
/// their own ids, so they never meet a finger).
std::optional<long> fingerId(std::string_view text) {
    const auto n = ScriptRunner::number(text);
    // The range comes before the whole-number test, so the conversion to int only meets small
    // values: "7" is accepted, "1.5" and "100" are not.
    if (!n || *n < 1 || *n > 99 || *n != int(*n))
        return std::nullopt;
    return long(*n);
}

/// Two distances as typed, or nothing when `text` is not exactly two numbers.
std::optional<glm::vec2> distances(std::string_view text) {
    const auto [dx, dy] = ScriptRunner::firstWord(text);
    const auto x = ScriptRunner::number(dx);
    // The second number is split once more to catch trailing words: "0 -120" gives (0, -120), but
    // "0 -120 5" leaves "5" over and gives nothing. finger-down relies on this strictness to tell
    // a point from a path with an offset.
    const auto [y, extra] = ScriptRunner::firstWord(dy);
    const auto yn = ScriptRunner::number(y);
    if (!x || !yn || !extra.empty())
        return std::nullopt;
    return glm::vec2(float(*x), float(*yn));
}

Result checkFingerDown(std::string_view args) {
    const auto [id, rest] = ScriptRunner::firstWord(args);
    const auto [path, offset] = ScriptRunner::firstWord(rest);
    // Three forms pass. "1 Canvas/Pad" has no offset; "2 Canvas/Pad 0 -120" has two distances
    // after the path; "3 640 360" splits into path "640" and offset "360", which is no pair, but
    // the two together are, so it is taken as a point.
    if (!fingerId(id) || path.empty() || (!offset.empty() && !distances(offset) && !distances(rest)))
        return std::string(
            "finger-down needs a finger from 1 to 99 and a widget with maybe two distances, or a "
            "point, like: finger-down 1 Canvas/HUD/TouchControls/Joystick, finger-down 2 "
            "Canvas/Pad 0 -120 or finger-down 3 640 360");
    return std::nullopt;
}

/// Where `finger-down` puts a finger: at a point of the screen (two numbers, reference pixels from the top
/// left), or on a widget, maybe moved from its centre.
std::optional<glm::vec2> fingerPoint(Engine& engine, std::string_view where, std::string& why) {
    // The point form is tried first, so two bare numbers are read as a position and never as a
    // widget's path. Reference pixels are multiplied by the UI scale to give screen pixels: at
    // scale 2, "640 360" lands at (1280, 720). Without a UI system the scale is 1.
    if (const auto point = distances(where)) {
        const UiSystem* ui = UiSystem::find(engine);
        return *point * (ui ? ui->scale() : 1.0f);
    }
    const auto [path, offset] = ScriptRunner::firstWord(where);
    // The offset can be read untested because checkFingerDown let the line through: with the point
    // form ruled out above, an offset that isn't empty is a pair of numbers. When no point comes
    // back, the caller reports the text in `why`.
    return widgetPoint(path, offset.empty() ? glm::vec2(0.0f) : *distances(offset), why);
}

Result checkFingerMove(std::string_view args) {
    const auto [id, rest] = ScriptRunner::firstWord(args);
    if (!fingerId(id) || !distances(rest))
        return std::string(
            "finger-move needs a finger from 1 to 99 and two distances, like: finger-move 1 0 -80");
    return std::nullopt;
}

Result checkFingerUp(std::string_view args) {
    if (!fingerId(args))
        return std::string("finger-up needs a finger from 1 to 99, like: finger-up 1");
    return std::nullopt;
}

/// The finger `id` on the screen, or null.
const Touch* fingerOn(const Input& input, long id) {
    // A finger whose phase is Ended may still be in the list but counts as lifted, so its number
    // can go down again and a second finger-up on it fails. The result points at the list's own
    // entry, so read it before changing the touches.
    for (const Touch& t : input.touches())
        if (t.id == id && t.phase != Touch::Phase::Ended)
            return &t;
    return nullptr;
}

/// The finger lines: fingers go into Input as the platform's touch events do, so the UI and the touch
/// controls take them through the same path as a real screen's; each line runs one frame.
void addFingerCommands(ScriptRunner& runner) {
    Engine& engine = runner.engine();
    runner.addCommand(
        "finger-down",
        [&engine, &runner](std::string_view args) -> Result {
            const auto [idText, where] = ScriptRunner::firstWord(args);
            const long id = *fingerId(idText);
            // A second finger-down with the same number fails here, so one id never stands for two
            // touches at once.
            if (fingerOn(engine.input(), id))
                return "finger " + std::to_string(id) + " is already down";
            std::string why;
            const auto point = fingerPoint(engine, where, why);
            if (!point)
                return why;
            engine.input().touchBegan(id, *point);
            // The frame runs after the touch is in Input, so the UI and the game have handled it
            // before the next script line.
            runner.frames(1);
            return std::nullopt;
        },
        checkFingerDown);
    runner.addCommand(
        "finger-move",
        [&engine, &runner](std::string_view args) -> Result {
            const auto [idText, rest] = ScriptRunner::firstWord(args);
            const long id = *fingerId(idText);
            const Touch* finger = fingerOn(engine.input(), id);
            if (!finger)
                return "finger " + std::to_string(id) + " is not down";
            const UiSystem* ui = UiSystem::find(engine);
            const float scale = ui ? ui->scale() : 1.0f;
            // touchMoved takes a position, not a distance, so the scaled distances are added to
            // where the finger is now, and successive moves add up. At scale 2, a finger at (100,
            // 500) moved by "0 -80" goes to (100, 340).
            engine.input().touchMoved(id, finger->position + *distances(rest) * scale);
            runner.frames(1);
            return std::nullopt;
        },
        checkFingerMove);
    runner.addCommand(
        "finger-up",
        [&engine, &runner](std::string_view args) -> Result {
            const long id = *fingerId(args);
            const Touch* finger = fingerOn(engine.input(), id);
            if (!finger)
                return "finger " + std::to_string(id) + " is not down";
            // The finger lifts where it last was; to end a gesture elsewhere, a finger-move has to
            // come first.
            engine.input().touchEnded(id, finger->position);
            runner.frames(1);
            return std::nullopt;
        },
        checkFingerUp);
}

// Shared by expect-moved and expect-turned; `command` and `unit` only shape the message. Zero is
// allowed and negative amounts are refused, as a distance or an angle measured since a mark is
// never below zero.
Result checkAtLeast(std::string_view command, std::string_view args, std::string_view unit) {
    const auto [path, amount] = ScriptRunner::firstWord(args);
    const auto n = ScriptRunner::number(amount);
    if (path.empty() || !n || *n < 0)
        return std::string(command) + " needs a path and " + std::string(unit) +
               ", like: " + std::string(command) + " Player 2";
    return std::nullopt;
}

/// The marking lines: `mark PATH` remembers where an object is and how it is turned; `expect-moved PATH M`
/// and `expect-turned PATH DEGREES` hold when it has since moved or turned at least that much.
void addMarkCommands(ScriptRunner& runner) {
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    // The handlers outlive this function, so they share ownership of the table; each holds a copy
    // of the pointer, not of the marks. The std::less<> comparator lets a string_view be looked up
    // without building a string. Marks are kept by path, and marking a path again replaces its
    // earlier pose.
    auto marks = std::make_shared<std::map<std::string, Pose, std::less<>>>();
    runner.addCommand("mark", [marks](std::string_view path) -> Result {
        const SceneObject* o = findObject(path);
        if (!o)
            return "no object at " + std::string(path);
        (*marks)[std::string(path)] = {o->transform().position(), o->transform().rotation()};
        return std::nullopt;
    });
    // How far the object at `path` has gone since its mark, by `measure`; fails below `least`.
    auto since = [marks](std::string_view args, std::string_view unit, auto measure) -> Result {
        const auto [path, amount] = ScriptRunner::firstWord(args);
        const SceneObject* o = findObject(path);
        const auto mark = marks->find(path);
        // A missing object and a missing mark both fail, with different messages. The test must
        // stay ahead of the measuring, which reads through both.
        if (!o || mark == marks->end())
            return std::string(path) + (o ? " has no mark; mark it first" : " is no object");
        // `measure` compares the marked pose with the present transform, and its result has to be
        // in the same unit as the amount typed. Reaching the amount exactly is enough to pass.
        const float gone = measure(mark->second, o->transform());
        if (gone >= float(*ScriptRunner::number(amount)))
            return std::nullopt;
        return fmt::format("{} went only {:.2f} {} since its mark", path, gone, unit);
    };
    runner.addCommand(
        "expect-moved",
        [since](std::string_view args) {
            return since(args, "m", [](const Pose& p, const Transform& t) {
                // This is the straight line between the two positions, not the path walked: an
                // object that goes 3 m out and 3 m back has moved 0.
                return glm::length(t.position() - p.position);
            });
        },
        [](std::string_view args) { return checkAtLeast("expect-moved", args, "a distance"); });
    runner.addCommand(
        "expect-turned",
        [since](std::string_view args) {
            return since(args, "degrees", [](const Pose& p, const Transform& t) {
                // The product is the turn that leads from the marked rotation to the present one.
                // Its angle can come out anywhere from 0 to 360 degrees, so the shorter way round
                // is taken: 300 becomes 60. The result therefore never exceeds 180, and full turns
                // don't add up.
                const float a = glm::degrees(glm::angle(t.rotation() * glm::inverse(p.rotation)));
                return std::min(a, 360.0f - a);  // q and -q are the same turn
            });
        },
        [](std::string_view args) { return checkAtLeast("expect-turned", args, "an angle"); });
}

// Only an empty name is refused; whether the file can be written isn't tested.
Result checkFile(std::string_view file) {
    if (file.empty())
        return std::string("screenshot needs a file, like: screenshot /tmp/menu.png");
    return std::nullopt;
}

}  // namespace

void addInteractionCommands(ScriptRunner& runner) {
    // The handlers keep references to the runner and its engine, so both have to live as long as
    // the commands can be run.
    Engine& engine = runner.engine();
    addFingerCommands(runner);
    addMarkCommands(runner);
    runner.addCommand("press", [&runner](std::string_view path) -> Result {
        std::string why;
        // There is no checker for this line, so a bad path shows up only when the line runs, with
        // the reason left in `why`. A failed press runs no frame.
        if (!pressWidget(path, why))
            return why;
        runner.frames(1);
        return std::nullopt;
    });
    // The checked lines' handlers read values their checker has already accepted.
    runner.addCommand(
        "drag",
        [&runner](std::string_view args) -> Result {
            const auto [path, rest] = ScriptRunner::firstWord(args);
            const auto [dx, dy] = ScriptRunner::firstWord(rest);
            std::string why;
            if (!dragWidget(path, {float(*ScriptRunner::number(dx)), float(*ScriptRunner::number(dy))}, why))
                return why;
            runner.frames(1);
            return std::nullopt;
        },
        checkDrag);
    runner.addCommand("expect-text", [](std::string_view args) -> Result {
        // The text is everything after the path, spaces included, and it has to match the widget's
        // text exactly.
        const auto [path, text] = ScriptRunner::firstWord(args);
        const auto actual = widgetText(path);
        if (!actual)
            return "no text at " + std::string(path);
        if (*actual == text)
            return std::nullopt;
        return std::string(path) + " reads \"" + *actual + "\"";
    });
    runner.addCommand("expect-active", [](std::string_view path) { return activeState(path, true); });
    runner.addCommand("expect-inactive", [](std::string_view path) { return activeState(path, false); });
    runner.addCommand("expect-centred", [](std::string_view path) -> Result {
        SceneObject* o = findObject(path);
        // A missing object and an object without a CarouselItem both end as a null card and share
        // one message.
        const auto* card = o ? o->getComponent<CarouselItem>() : nullptr;
        if (!card)
            return "no carousel card at " + std::string(path);
        if (card->selected())
            return std::nullopt;
        return std::string(path) + " is not the centre card";
    });
    runner.addCommand(
        "axis",
        [&engine](std::string_view args) -> Result {
            const auto [name, value] = ScriptRunner::lastWord(args);
            // No frame runs here, so several axes and buttons can be set first and then take
            // effect together in the next frame that runs.
            engine.virtualInput().setAxis(name, float(*ScriptRunner::number(value)));
            return std::nullopt;
        },
        checkAxis);
    runner.addCommand(
        "button",
        [&engine](std::string_view args) -> Result {
            const auto [name, state] = ScriptRunner::lastWord(args);
            engine.virtualInput().setButton(name, state == "down");
            return std::nullopt;
        },
        checkButton);
    runner.addCommand(
        "key",
        [&engine, &runner](std::string_view name) -> Result {
            const Key key = *keyNamed(name);
            engine.input().setKey(key, true);
            // The frame has to run between the two setKey calls: with the release placed before
            // it, the frame would find the key up and the tap would be lost.
            runner.frames(1);
            engine.input().setKey(key, false);
            return std::nullopt;
        },
        checkKey);
    // The script's game controller, merged with any real one; each line holds until set again.
    runner.addCommand(
        "pad-button",
        [&engine](std::string_view args) -> Result {
            const auto [name, state] = ScriptRunner::firstWord(args);
            // The current state is copied, one button changed and the whole put back, so buttons,
            // sticks and triggers set by earlier lines stay as they were. Starting from a fresh
            // GamepadState would release them all.
            GamepadState pad = engine.input().scriptedGamepad();
            pad.connected = true;
            pad.setButton(*padButtonNamed(name), state == "down");
            engine.input().setScriptedGamepad(pad);
            return std::nullopt;
        },
        checkPadButton);
    runner.addCommand(
        "pad-stick",
        [&engine](std::string_view args) -> Result {
            // The pair is taken by value because the optional holding it is a temporary; a
            // reference into it would dangle after this line. The checker below calls the same
            // function with the same count and bound, which is what allows the result to be used
            // untested.
            const auto [left, v] = *sideAndValues(args, 2, -1.0f);
            GamepadState pad = engine.input().scriptedGamepad();
            pad.connected = true;
            (left ? pad.leftStick : pad.rightStick) = {v[0], v[1]};
            engine.input().setScriptedGamepad(pad);
            return std::nullopt;
        },
        [](std::string_view args) -> Result {
            if (sideAndValues(args, 2, -1.0f))
                return std::nullopt;
            return std::string(
                "pad-stick needs left or right and X Y from -1 to 1 (y down), like: "
                "pad-stick left 0 -1");
        });
    runner.addCommand(
        "pad-trigger",
        [&engine](std::string_view args) -> Result {
            // One value from 0 to 1, where a stick takes two from -1: "right 1" pulls the right
            // trigger fully and leaves the left one, the sticks and the buttons alone.
            const auto [left, v] = *sideAndValues(args, 1, 0.0f);
            GamepadState pad = engine.input().scriptedGamepad();
            pad.connected = true;
            (left ? pad.leftTrigger : pad.rightTrigger) = v[0];
            engine.input().setScriptedGamepad(pad);
            return std::nullopt;
        },
        [](std::string_view args) -> Result {
            if (sideAndValues(args, 1, 0.0f))
                return std::nullopt;
            return std::string(
                "pad-trigger needs left or right and a pull from 0 to 1, like: pad-trigger right 1");
        });
    // Messages act at once; the frames after them show what they did.
    runner.addCommand(
        "send",
        [](std::string_view args) -> Result {
            const auto [path, rest] = ScriptRunner::firstWord(args);
            SceneObject* o = findObject(path);
            // An inactive object is treated like one that doesn't exist: the list stays empty and
            // sendTo fails with "no live object at" and the path.
            return sendTo(
                o && o->activeInHierarchy() ? std::vector<SceneObject*>{o} : std::vector<SceneObject*>{},
                "at " + std::string(path), rest);
        },
        [](std::string_view args) { return checkSend("send", args); });
    runner.addCommand(
        "send-tag",
        [](std::string_view args) -> Result {
            const auto [tag, rest] = ScriptRunner::firstWord(args);
            return sendTo(findAllWithTag(tag), "tagged " + std::string(tag), rest);
        },
        [](std::string_view args) { return checkSend("send-tag", args); });
    runner.addCommand(
        "expect-tag-count",
        [](std::string_view args) -> Result {
            const auto [tag, count] = ScriptRunner::firstWord(args);
            // The count must match exactly, so 0 is a way to check that no object with the tag is
            // left. The conversion to size_t below holds because the checker has refused negative
            // and fractional counts.
            const size_t live = findAllWithTag(tag).size();
            if (live == size_t(*ScriptRunner::number(count)))
                return std::nullopt;
            return std::to_string(live) + " live objects are tagged " + std::string(tag);
        },
        checkTagCount);
    // Whether the mouse is captured to turn the view (a level in play) or free to press widgets.
    runner.addCommand(
        "expect-pointer",
        [&engine](std::string_view state) -> Result {
            const bool captured = engine.virtualInput().pointerCaptured();
            // The checker lets only "captured" and "free" through, so a state that isn't
            // "captured" means free, and the line passes when both sides agree.
            if (captured == (state == "captured"))
                return std::nullopt;
            return std::string("the pointer is ") + (captured ? "captured" : "free");
        },
        [](std::string_view state) -> Result {
            if (state == "captured" || state == "free")
                return std::nullopt;
            return std::string("expect-pointer needs captured or free, like: expect-pointer free");
        });
    runner.addCommand(
        "screenshot",
        [&engine, &runner](std::string_view file) -> Result {
            Renderer* renderer = Renderer::find(engine);
            // There may be no renderer, so this is tested when the line runs, and the script gets
            // a message instead of a null access.
            if (!renderer)
                return std::string("nothing is drawn without a display; run under a display or xvfb-run");
            // The request has to come before the frame, since it is the next frame drawn that gets
            // written to the file.
            renderer->requestScreenshot(std::string(file));
            runner.frames(1);
            return std::nullopt;
        },
        checkFile);
}

}  // namespace ww
