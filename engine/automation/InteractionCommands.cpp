#include "engine/automation/InteractionCommands.h"

#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/UiAutomation.h"

namespace ww {

namespace {

using Result = ScriptRunner::Result;

std::optional<Key> keyNamed(std::string_view name) {
    auto offset = [](Key first, int i) { return Key(int(first) + i); };
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return offset(Key::A, name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return offset(Key::Num0, name[0] - '0');
    if (name.size() >= 2 && name[0] == 'F') {
        const auto n = ScriptRunner::number(name.substr(1));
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

Result activeState(std::string_view path, bool wantActive) {
    SceneObject* o = findObject(path);
    if (!o)
        return "no object at " + std::string(path);
    if (o->activeInHierarchy() == wantActive)
        return std::nullopt;
    return std::string(path) + (wantActive ? " is inactive" : " is active");
}

Result checkDrag(std::string_view args) {
    const auto [path, rest] = ScriptRunner::firstWord(args);
    const auto [dx, dy] = ScriptRunner::firstWord(rest);
    if (path.empty() || !ScriptRunner::number(dx) || !ScriptRunner::number(dy))
        return std::string("drag needs a path and two distances, like: drag Canvas/Row -300 0");
    return std::nullopt;
}

Result checkAxis(std::string_view args) {
    const auto [name, value] = ScriptRunner::lastWord(args);
    if (name.empty() || !ScriptRunner::number(value))
        return std::string("axis needs a name and a value, like: axis Vertical 1 or axis Mouse X 0.5");
    return std::nullopt;
}

Result checkButton(std::string_view args) {
    const auto [name, state] = ScriptRunner::lastWord(args);
    if (name.empty() || (state != "down" && state != "up"))
        return std::string("button needs a name and down or up, like: button Jump down");
    return std::nullopt;
}

Result checkKey(std::string_view name) {
    if (keyNamed(name))
        return std::nullopt;
    return "no key named " + std::string(name);
}

/// A message's value as typed: nothing, a number (sent as a float) or a text.
Value messageValue(std::string_view text) {
    if (text.empty())
        return {};
    if (const auto n = ScriptRunner::number(text))
        return float(*n);
    return std::string(text);
}

Result checkSend(std::string_view command, std::string_view args) {
    const auto [target, rest] = ScriptRunner::firstWord(args);
    if (target.empty() || ScriptRunner::firstWord(rest).first.empty())
        return std::string(command) + " needs a target and a message, like: " + std::string(command) +
               (command == "send" ? " Canvas/HUD Damage 10" : " Animal Damage 1000");
    return std::nullopt;
}

Result checkTagCount(std::string_view args) {
    const auto [tag, count] = ScriptRunner::firstWord(args);
    const auto n = ScriptRunner::number(count);
    if (tag.empty() || !n || *n < 0 || *n != int(*n))
        return std::string(
            "expect-tag-count needs a tag and a whole number, like: expect-tag-count Animal 4");
    return std::nullopt;
}

/// Sends `message` with the value typed after it to every object in `targets`; fails when there is none.
Result sendTo(const std::vector<SceneObject*>& targets, std::string_view what, std::string_view rest) {
    if (targets.empty())
        return "no live object " + std::string(what);
    const auto [message, value] = ScriptRunner::firstWord(rest);
    for (SceneObject* o : targets)
        sendMessage(*o, message, messageValue(value));
    return std::nullopt;
}

Result checkFile(std::string_view file) {
    if (file.empty())
        return std::string("screenshot needs a file, like: screenshot /tmp/menu.png");
    return std::nullopt;
}

}  // namespace

void addInteractionCommands(ScriptRunner& runner) {
    Engine& engine = runner.engine();
    runner.addCommand("press", [&runner](std::string_view path) -> Result {
        std::string why;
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
            runner.frames(1);
            engine.input().setKey(key, false);
            return std::nullopt;
        },
        checkKey);
    // Messages act at once; the frames after them show what they did.
    runner.addCommand(
        "send",
        [](std::string_view args) -> Result {
            const auto [path, rest] = ScriptRunner::firstWord(args);
            SceneObject* o = findObject(path);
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
            const size_t live = findAllWithTag(tag).size();
            if (live == size_t(*ScriptRunner::number(count)))
                return std::nullopt;
            return std::to_string(live) + " live objects are tagged " + std::string(tag);
        },
        checkTagCount);
    runner.addCommand(
        "screenshot",
        [&engine, &runner](std::string_view file) -> Result {
            Renderer* renderer = Renderer::find(engine);
            if (!renderer)
                return std::string("nothing is drawn without a display; run under a display or xvfb-run");
            renderer->requestScreenshot(std::string(file));
            runner.frames(1);
            return std::nullopt;
        },
        checkFile);
}

}  // namespace ww
