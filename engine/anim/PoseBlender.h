#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace ww {

class Transform;
struct AnimationTrack;

/// Mixes the poses of several clips sampled with weights into one local pose per part, then writes it.
/// Each channel is normalised by the weights that touched it, so a part animated by one fading clip
/// keeps that clip's pose; rotations are blended as sign-aligned weighted quaternion sums.
class PoseBlender {
public:
    /// Adds `track` sampled at `time` seconds with `weight` for the part `target`. [Limit: weight >= 0]
    void add(Transform& target, const AnimationTrack& track, float time, float weight);
    /// Writes the blended local poses to their parts and forgets them.
    void apply();

private:
    struct Entry {
        Transform* target;
        glm::vec3 position{0.0f};
        float positionWeight = 0.0f;
        glm::quat rotation{0, 0, 0, 0};
        float rotationWeight = 0.0f;
        glm::vec3 scale{0.0f};
        float scaleWeight = 0.0f;
    };
    Entry& entry(Transform& target);

    std::vector<Entry> m_entries;
};

}  // namespace ww
