#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

class Engine;

/// Runs a line-based automation script against the running game: each line is a command and its
/// arguments, `#` starts a comment. A command either holds or fails with a reason; the first failure ends
/// the run. Values are written as a person types them: `12`, `0.5`, `true`, and texts as the rest of the
/// line.
///
/// Built-in lines: `frames N`, `seconds S` (game time), `realseconds S` (clock time), `expect-scene NAME`,
/// `expect-log TEXT`, `expect-file PATH` (in the data directory), `expect-setting KEY VALUE`,
/// `set-setting KEY VALUE`. Other parts of the game add their own with `addCommand`.
class ScriptRunner {
public:
    /// What a command returns: nothing when it held, else why it failed.
    using Result = std::optional<std::string>;
    using Handler = std::function<Result(std::string_view args)>;

    /// `runFrame` advances the game one frame (the app's frame, with drawing and screenshots).
    ScriptRunner(Engine& engine, std::function<void()> runFrame);

    void addCommand(std::string name, Handler handler);
    /// Runs `text`; true when every line held, else false with `failure` naming the line and the reason.
    bool run(std::string_view text, std::string& failure);
    /// Runs the script file at `path`.
    bool runFile(const std::string& path, std::string& failure);

    Engine& engine() { return m_engine; }
    /// Runs `count` frames.
    void frames(int count);

    /// Splits "KEY rest of line" into the first word and the rest (trimmed).
    static std::pair<std::string_view, std::string_view> firstWord(std::string_view text);
    /// `text` as a number written in decimal ("12", "0.5", "-3"), or nothing when it is not one.
    static std::optional<double> number(std::string_view text);
    /// Whether `actual` equals `expected` as a person means it: numbers compare as numbers (0.5 == 0.50),
    /// everything else as text.
    static bool sameValue(std::string_view actual, std::string_view expected);

private:
    void addBuiltIns();
    Result waitFor(double seconds, bool scaled);

    Engine& m_engine;
    std::function<void()> m_runFrame;
    std::map<std::string, Handler, std::less<>> m_commands;
};

}  // namespace ww
