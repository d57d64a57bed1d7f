#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace ww {

class Transform;
struct AnimationTrack;

/// Mixes the poses of several clips sampled with weights into one local pose per part, then writes it.
/// Where the weights on a channel add up to less than 1 (a clip fading in from nothing, or the last one
/// fading out), the rest is made up from the part's rest pose; a part without one keeps the clips' pose.
/// Rotations are blended as sign-aligned weighted quaternion sums.
class PoseBlender {
public:
    /// A part's local pose.
    struct LocalPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
    };

    /// Adds `track` sampled at `time` seconds with `weight` for the part `target`, whose rest pose is
    /// `rest` (null: none; it must outlive apply()). [Limit: weight >= 0]
    void add(Transform& target, const LocalPose* rest, const AnimationTrack& track, float time, float weight);
    /// Writes the blended local poses to their parts and forgets them.
    void apply();

private:
    struct Entry {
        Transform* target;
        const LocalPose* rest;
        glm::vec3 position{0.0f};
        float positionWeight = 0.0f;
        glm::quat rotation{0, 0, 0, 0};
        float rotationWeight = 0.0f;
        glm::vec3 scale{0.0f};
        float scaleWeight = 0.0f;
    };
    Entry& entry(Transform& target, const LocalPose* rest);

    std::vector<Entry> m_entries;
};

}  // namespace ww
