#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/Animated.h"

namespace ww {

/// The parameter-driven animation controller: named bool, float, int and trigger parameters; states
/// that each play a clip at a speed; transitions between states taken when all their conditions hold
/// (and, when given, once the source state has played to its exit time), blending over a duration.
///
///     auto& anim = boar.addComponent<Animator>();
///     anim.addParameter("attack", Animator::Parameter::Bool);
///     anim.addState("walk", walkClip);                      // the first state is the entry state
///     anim.addState("attack", attackClip);
///     anim.addTransition("walk", "attack", 0.1f).when("attack", Animator::Compare::If);
///     anim.addTransition("attack", "walk", 0.2f).when("attack", Animator::Compare::IfNot);
///
/// A non-looping state holds its last pose until a transition leaves it. Using an undeclared parameter or
/// state logs a warning (once per name) and does nothing.
class Animator : public Animated {
public:
    enum class Parameter { Bool, Float, Int, Trigger };
    /// How a condition tests its parameter: If / IfNot for bools and triggers, the rest against a threshold.
    enum class Compare { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Compare mode;
        float threshold = 0.0f;
    };
    /// A way from one state (or from any state) to another.
    struct Transition {
        int from;  ///< state index, or anyState
        int to;
        /// Seconds over which the two states are blended. [Limit: >= 0]
        float duration;
        /// Normalised time of the source state (1 = one pass) before which the transition waits.
        std::optional<float> exitTime;
        std::vector<Condition> conditions;

        /// Adds a condition; all must hold.
        Transition& when(std::string parameter, Compare mode, float threshold = 0.0f);
    };
    static constexpr int anyState = -1;

    /// Declares a parameter with its starting value (bools and triggers: 0 false, else true).
    void addParameter(std::string name, Parameter type, float initial = 0.0f);
    /// Adds a state playing `clip` at `speed`; the first state added is where the controller starts.
    /// [Limit: clip not null, speed >= 0]
    void addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    /// Changes the playback speed of a state at any time (a gait kept in step with its walker's speed).
    /// [Limit: speed >= 0]
    void setStateSpeed(std::string_view state, float speed);
    /// Adds a transition between two named states; `from` empty means from any state (not to itself).
    /// A transition without conditions must have an exit time; it gets 1 when none is given.
    Transition& addTransition(std::string_view from, std::string_view to, float duration,
                              std::optional<float> exitTime = std::nullopt);

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    /// Moves the float towards `value` as a critically damped spring that would settle in about
    /// `dampTime` seconds, by one step of `deltaTime` seconds; call it every frame. [Limit: dampTime >= 0]
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;
    /// Sets a trigger: it stays set until a transition that tests it is taken, or resetTrigger.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// Name of the state playing (the source while a transition runs); empty with no states.
    std::string_view currentState() const;
    bool isInState(std::string_view name) const { return currentState() == name; }
    /// Whether a transition is blending two states.
    bool isInTransition() const { return m_next >= 0; }
    /// Passes played by the current state (0.5 half way through the first).
    float normalizedTime() const;

    void onStart() override;

protected:
    void advance(float dt, std::vector<AnimationEvent>& fired) override;

private:
    struct Param {
        std::string name;
        Parameter type;
        float value;
        float velocity = 0.0f;  // of the damped float
    };
    struct State {
        std::string name;
        ClipState cursor;
    };
    Param* param(std::string_view name, Parameter type);
    const Param* param(std::string_view name, Parameter type) const;
    int stateIndex(std::string_view name) const;
    bool holds(const Condition& c) const;
    bool ready(const Transition& t) const;
    void take(const Transition& t);
    void warnOnce(std::string_view kind, std::string_view name) const;

    std::vector<Param> m_params;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    int m_current = -1;
    int m_next = -1;  // target of the running transition, or -1
    float m_blend = 0.0f;
    float m_blendDuration = 0.0f;
    mutable std::unordered_set<std::string> m_warned;
};

}  // namespace ww
