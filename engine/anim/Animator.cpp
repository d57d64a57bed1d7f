/*
 * Runs a state machine over clips, driven by named parameters that are all stored as floats.
 * Setters only record values; advance() tests the transitions once per frame, starts at most one,
 * then moves the cursors and samples one state, or two during a blend. While a blend runs no other
 * transition is considered, so m_current stays the source until the blend completes. States are
 * referred to by index, so they must be added before the transitions that name them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/platform/Log.h"

namespace ww {

namespace {

const char* kindName(Animator::Parameter type) {
    switch (type) {
        case Animator::Parameter::Bool:
            return "bool";
        case Animator::Parameter::Float:
            return "float";
        case Animator::Parameter::Int:
            return "int";
        case Animator::Parameter::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Transition& Animator::Transition::when(std::string parameter, Compare mode, float threshold) {
    // Conditions are stored by parameter name and resolved when tested, so the parameter may be
    // declared later.
    conditions.push_back(Condition{std::move(parameter), mode, threshold});
    return *this;
}

void Animator::addParameter(std::string name, Parameter type, float initial) {
    m_params.push_back(Param{std::move(name), type, initial});
}

void Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    assert(clip);
    ClipState cursor(std::move(clip));
    cursor.setSpeed(speed);
    m_states.push_back(State{std::move(name), std::move(cursor)});
    // The index is negative only until the first state is added, which makes that one the entry
    // state.
    if (m_current < 0)
        m_current = 0;
}

void Animator::setStateSpeed(std::string_view state, float speed) {
    assert(speed >= 0.0f);
    if (const int i = stateIndex(state); i >= 0)
        m_states[size_t(i)].cursor.setSpeed(speed);
}

Animator::Transition& Animator::addTransition(std::string_view from, std::string_view to, float duration,
                                              std::optional<float> exitTime) {
    assert(duration >= 0.0f);
    const int f = from.empty() ? anyState : stateIndex(from);
    const int t = stateIndex(to);
    // An unknown name has been reported; the transition stays in the list but can never be taken.
    m_transitions.push_back(Transition{f, t, duration, exitTime, {}});
    // The reference is into a vector and may dangle after the next addTransition(), so chain
    // when() onto the call right away.
    return m_transitions.back();
}

int Animator::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name)
            return static_cast<int>(i);
    warnOnce("state", name);
    // Not -1, because that is anyState: a misspelt source would otherwise turn into a transition
    // from every state.
    return -2;
}

void Animator::warnOnce(std::string_view kind, std::string_view name) const {
    // The insert succeeds only the first time a kind and name pair is seen, which limits the log
    // to one line per pair even when a lookup fails every frame. The set is mutable so that const
    // getters can warn too.
    if (m_warned.insert(std::string(kind) + ":" + std::string(name)).second)
        Log::warning("{}: no {} \"{}\"; declare it on the controller first", describe(), kind, name);
}

Animator::Param* Animator::param(std::string_view name, Parameter type) {
    for (auto& p : m_params)
        if (p.name == name) {
            if (p.type == type)
                return &p;
            // A name declared with another type counts as undeclared, so setBool() on a float
            // parameter leaves it unchanged.
            warnOnce(std::string(kindName(type)) + " parameter", name);
            return nullptr;
        }
    warnOnce(std::string(kindName(type)) + " parameter", name);
    return nullptr;
}

const Animator::Param* Animator::param(std::string_view name, Parameter type) const {
    return const_cast<Animator*>(this)->param(name, type);
}

void Animator::setBool(std::string_view name, bool value) {
    if (Param* p = param(name, Parameter::Bool))
        p->value = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    const Param* p = param(name, Parameter::Bool);
    return p && p->value != 0.0f;
}

void Animator::setInt(std::string_view name, int value) {
    if (Param* p = param(name, Parameter::Int))
        p->value = static_cast<float>(value);
}

int Animator::getInt(std::string_view name) const {
    const Param* p = param(name, Parameter::Int);
    return p ? static_cast<int>(p->value) : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Param* p = param(name, Parameter::Float)) {
        p->value = value;
        // Setting the value directly ends any damped motion, so a later damped call starts from
        // rest.
        p->velocity = 0.0f;
    }
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    assert(dampTime >= 0.0f);
    Param* p = param(name, Parameter::Float);
    if (!p)
        return;
    // Handled apart because the spring divides by dampTime.
    if (dampTime <= 0.0f) {
        setFloat(name, value);
        return;
    }
    // Critically damped spring (the usual smooth-damp approximation of exp), stable for any step.
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    // From value 0 at rest towards 1 with dampTime 0.2 and a step of 0.1: omega is 10, x is 1 and
    // decay is 1 / 2.715, about 0.368. Offset and temp are both -1, so the velocity becomes about
    // 3.68 and the value 1 - 2 * 0.368, about 0.26.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = p->value - value;
    const float temp = (p->velocity + omega * offset) * deltaTime;
    p->velocity = (p->velocity - omega * temp) * decay;
    p->value = value + (offset + temp) * decay;
}

float Animator::getFloat(std::string_view name) const {
    const Param* p = param(name, Parameter::Float);
    return p ? p->value : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    if (Param* p = param(name, Parameter::Trigger))
        p->value = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
    if (Param* p = param(name, Parameter::Trigger))
        p->value = 0.0f;
}

std::string_view Animator::currentState() const {
    return m_current >= 0 ? std::string_view(m_states[m_current].name) : std::string_view();
}

float Animator::normalizedTime() const {
    return m_current >= 0 ? m_states[m_current].cursor.normalizedTime() : 0.0f;
}

bool Animator::holds(const Condition& c) const {
    // Matches by name alone, since each type is stored as a float and can be compared the same
    // way. Testing a trigger does not clear it; take() does.
    for (const auto& p : m_params) {
        if (p.name != c.parameter)
            continue;
        switch (c.mode) {
            case Compare::If:
                return p.value != 0.0f;
            case Compare::IfNot:
                return p.value == 0.0f;
            case Compare::Greater:
                return p.value > c.threshold;
            case Compare::Less:
                return p.value < c.threshold;
            case Compare::Equals:
                return p.value == c.threshold;
            case Compare::NotEqual:
                return p.value != c.threshold;
        }
    }
    warnOnce("parameter", c.parameter);
    return false;
}

bool Animator::ready(const Transition& t) const {
    if (t.to < 0)
        return false;
    // From any state, the current state is ruled out as target; otherwise a condition that stays
    // true would restart it again and again.
    if (t.from == anyState ? t.to == m_current : t.from != m_current)
        return false;
    // Without an exit time, a transition with no conditions waits for one full pass, and one with
    // conditions gets -1, which skips the wait.
    const float exit = t.exitTime.value_or(t.conditions.empty() ? 1.0f : -1.0f);
    if (exit >= 0.0f) {
        const float n = m_states[m_current].cursor.normalizedTime();
        // Below one pass the exit time is a point in every pass of a loop; above, a total.
        const bool reached = exit < 1.0f ? n >= exit && n - std::floor(n) >= exit : n >= exit;
        if (!reached)
            return false;
    }
    // True for an empty list, so an unconditional transition depends on its exit time alone.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const Condition& c) { return holds(c); });
}

void Animator::take(const Transition& t) {
    // Triggers are used up only by the transition taken, so one set during a blend is still there
    // when transitions are next looked at.
    for (const auto& c : t.conditions)
        for (auto& p : m_params)
            if (p.name == c.parameter && p.type == Parameter::Trigger)
                p.value = 0.0f;
    m_states[t.to].cursor.rewind();
    // Switching at once also keeps a zero duration out of m_blendDuration, which advance() divides
    // by.
    if (t.duration <= 0.0f) {
        m_current = t.to;
        m_next = -1;
        return;
    }
    m_next = t.to;
    m_blend = 0.0f;
    m_blendDuration = t.duration;
}

void Animator::onStart() {
    if (m_current >= 0)
        m_states[m_current].cursor.rewind();
}

void Animator::advance(float dt, std::vector<AnimationEvent>& fired) {
    if (m_current < 0)
        return;
    if (m_next < 0) {
        // Transitions from any state are looked at first, then the current state's, in the order added.
        auto anyFirst = [](const Transition& t) { return t.from == anyState; };
        const Transition* chosen = nullptr;
        // Two passes over one list: the first accepts only transitions from any state, the second
        // only the others.
        for (int pass = 0; pass < 2 && !chosen; ++pass)
            for (const auto& t : m_transitions)
                if (anyFirst(t) == (pass == 0) && ready(t)) {
                    chosen = &t;
                    break;
                }
        if (chosen)
            take(*chosen);
    }
    // Looked up after take(), which may have changed m_current; an instant transition thus shows
    // its new state in this same frame.
    State& current = m_states[m_current];
    current.cursor.advance(dt, &fired);
    if (m_next < 0) {
        sample(current.cursor, 1.0f);
        return;
    }
    State& next = m_states[m_next];
    // Both states fire their events during a blend, unlike a fading clip in AnimationPlayer.
    next.cursor.advance(dt, &fired);
    // With a duration of 0.2 and dt 0.05 the first blended frame has weights 0.75 and 0.25. The
    // cap keeps a long frame from making the source's weight negative.
    m_blend = std::min(m_blend + dt / m_blendDuration, 1.0f);
    sample(current.cursor, 1.0f - m_blend);
    sample(next.cursor, m_blend);
    if (m_blend >= 1.0f) {
        // The target keeps its cursor as it becomes current, so its playback runs on without a
        // jump. Its own transitions are first tested in the next frame.
        m_current = m_next;
        m_next = -1;
    }
}

}  // namespace ww
