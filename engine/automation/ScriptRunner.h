#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Engine;

/// Runs a line-based automation script against the running game: each line is a command and its
/// arguments; `#` at the start of a line or after a blank starts a comment that runs to the end of the line.
/// Every line is checked before the first one runs (unknown commands, and arguments a command can check
/// ahead), so a typo at the end of a long script is reported at once. A command either holds or fails with
/// a reason; the first failure ends the run. Values are written as a person types them: `12`, `0.5`,
/// `true`, and texts as the rest of the line.
///
/// Built-in lines: `frames N`, `seconds S` (game time), `realseconds S` (clock time), `expect-scene NAME`,
/// `expect-log TEXT`, `expect-file PATH` (in the data directory), `expect-setting KEY VALUE`,
/// `set-setting KEY VALUE`. Other parts of the game add their own with `addCommand`.
class ScriptRunner {
public:
    /// What a command returns: nothing when it held, else why it failed.
    using Result = std::optional<std::string>;
    using Handler = std::function<Result(std::string_view args)>;
    /// Checks a line's arguments before the script starts: nothing when they can be run, else why not.
    using Checker = std::function<Result(std::string_view args)>;

    /// `runFrame` advances the game one frame (the app's frame, with drawing and screenshots).
    ScriptRunner(Engine& engine, std::function<void()> runFrame);

    /// Adds the command `name`; `check`, when given, looks at its arguments before the script starts.
    void addCommand(std::string name, Handler handler, Checker check = {});
    /// Runs `text`; true when every line held, else false with `failure` naming the line and the reason.
    bool run(std::string_view text, std::string& failure);
    /// Checks every line of `text` as `run` does before its first line, and runs none: true when the
    /// script could start, else false with `failure` naming the first line that cannot run.
    bool check(std::string_view text, std::string& failure) const;
    /// Runs the script file at `path`.
    bool runFile(const std::string& path, std::string& failure);

    Engine& engine() { return m_engine; }
    /// Runs `count` frames.
    void frames(int count);

    /// Splits "KEY rest of line" into the first word and the rest (trimmed).
    static std::pair<std::string_view, std::string_view> firstWord(std::string_view text);
    /// Splits "name of several words VALUE" into the text before the last word (trimmed) and the last
    /// word, so input names with spaces ("Mouse X") can be given.
    static std::pair<std::string_view, std::string_view> lastWord(std::string_view text);
    /// `text` as a finite number written in decimal ("12", "0.5", "-3"), or nothing when it is not one
    /// ("nan" and "inf" are not numbers here).
    static std::optional<double> number(std::string_view text);
    /// The longest wait one line may ask for, in seconds (an hour of play); `frames` is held to the same.
    static constexpr double kMaxWaitSeconds = 3600.0;
    /// Whether `actual` equals `expected` as a person means it: numbers compare as numbers (0.5 == 0.50),
    /// everything else as text.
    static bool sameValue(std::string_view actual, std::string_view expected);

private:
    struct Command {
        Handler run;
        Checker check;
    };
    struct Line {
        int number;
        std::string_view text;
        const Command* command;
        std::string_view args;
    };
    void addBuiltIns();
    Result waitFor(double seconds, bool scaled);
    /// The script's command lines, each checked; false with `failure` at the first line that cannot run.
    bool readLines(std::string_view text, std::vector<Line>& lines, std::string& failure) const;

    Engine& m_engine;
    std::function<void()> m_runFrame;
    std::map<std::string, Command, std::less<>> m_commands;
};

}  // namespace ww
