#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animated.h"

namespace ww {

/// The named-clip player: clips added under names, played alone or cross-faded with blended weights.
///
///     auto& anim = deer.addComponent<AnimationPlayer>();
///     anim.addClip(walkClip);                 // named "walk" after the clip
///     anim.crossFade("walk", 0.3f);           // fades "walk" in and everything else out over 0.3 s
///     if (!anim.isPlaying("walk")) ...
///
/// Unknown names log an error that lists the clips there are, and do nothing.
class AnimationPlayer : public Animated {
public:
    /// Clip played when the component starts, when `playAutomatically` is set; empty for none.
    std::string defaultClip;
    bool playAutomatically = true;

    /// Adds `clip` under `name` (the clip's own name when empty); a clip already under that name is
    /// replaced. [Limit: clip not null]
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    bool hasClip(std::string_view name) const;

    /// Plays `name` at full weight and stops every other clip. A clip already playing carries on from
    /// where it is; a stopped one starts from its beginning. Returns false for an unknown name.
    bool play(std::string_view name);
    /// Fades `name` in and every other playing clip out, linearly over `seconds` (0 acts as play).
    /// A stopped clip starts from its beginning. Returns false for an unknown name. [Limit: seconds >= 0]
    bool crossFade(std::string_view name, float seconds);
    /// Stops every clip (the parts keep their last pose).
    void stop();
    void stop(std::string_view name);

    /// Whether `name` plays (a clip fading out still does; a once clip stops at its end).
    bool isPlaying(std::string_view name) const;
    /// Whether any clip plays.
    bool isPlaying() const;

    /// Playback rate of `name`; 1 is the clip's own pace. [Limit: speed >= 0]
    void setSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    /// Seconds of one pass of `name` at speed 1 (0 for an unknown name).
    float length(std::string_view name) const;
    void setWrapMode(std::string_view name, WrapMode mode);
    /// Current blend weight of `name`, 0 to 1.
    float weight(std::string_view name) const;
    /// Seconds into the current pass of `name`.
    float time(std::string_view name) const;
    /// Jumps `name` to `seconds` into the clip without firing the events skipped.
    void setTime(std::string_view name, float seconds);

    void onStart() override;

protected:
    void advance(float dt, std::vector<AnimationEvent>& fired) override;

private:
    struct State {
        std::string name;
        ClipState cursor;
        bool playing = false;
        float weight = 0.0f;
        float targetWeight = 0.0f;
        float fadeRate = 0.0f;  // weight per second towards targetWeight; 0 jumps
    };
    State* find(std::string_view name);
    const State* find(std::string_view name) const;
    /// find() that logs an error for an unknown name.
    State* require(std::string_view name);
    static void start(State& s);

    std::vector<State> m_states;
};

}  // namespace ww
