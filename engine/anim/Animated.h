#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/ClipState.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/Component.h"

namespace ww {

/// Base of the components that pose a part hierarchy from clips (AnimationPlayer, Animator). While
/// enabled it is evaluated once per frame in the animation phase, after late updates, with the scaled
/// frame time (or the unscaled one when `unscaledTime` is set).
class Animated : public Component {
public:
    /// Plays on real frame time, so it keeps moving while the game is paused.
    bool unscaledTime = false;

    void onEnable() override;
    void onDisable() override;

    /// Advances playback by `dt` seconds, writes the parts' local poses and then calls the events passed.
    /// Called by the animation system; tests may call it directly.
    void evaluate(float dt);

protected:
    /// Advances the subclass's clips by `dt`, samples them with `sample` and collects events in `fired`.
    virtual void advance(float dt, std::vector<AnimationEvent>& fired) = 0;
    /// Adds `state`'s pose at its current time with `weight` to this frame's blend.
    void sample(const ClipState& state, float weight);
    /// "AnimationPlayer on "Deer/Body"", for log lines.
    std::string describe() const;

private:
    struct Part {
        Ref<SceneObject> object;
        PoseBlender::LocalPose rest;  // its local pose when first found
    };
    /// The part at `path`, found once and remembered; null (warned once) when there is none.
    Part* part(const std::string& path);
    /// The entry of m_parts for each track of `clip` (null for the track of the object itself), made
    /// when the clip is first sampled and extended when it gains tracks.
    const std::vector<Part*>& partsOf(const std::shared_ptr<const AnimationClip>& clip);

    PoseBlender m_blender;
    std::unordered_map<std::string, Part> m_parts;  // nodes stay put, so the pointers below stay valid
    struct ClipParts {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<Part*> parts;
    };
    std::vector<ClipParts> m_clipParts;
    std::unordered_set<std::string> m_reportedMissing;
};

}  // namespace ww
