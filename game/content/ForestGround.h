#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

/// The shape of one forest's ground and where its landmarks stand: rolling hills inside a ring of steep
/// ridges that keep the hunter in, water (a stream, a pond or the pools of a marsh) sunk below the ground
/// with its banks levelled, footpaths, and level pads under the buildings. One function of (x, z) gives the
/// height everywhere, so the terrain, the props, the trees and the tests all agree on where the ground is.
class ForestGround {
public:
    /// Half the side of the square terrain, metres; the ground spans [-kHalf, kHalf] in x and z.
    static constexpr float kHalf = 160.0f;
    /// Half the side of the open square inside the ridges. The ground is walkable a few metres past it
    /// (the ridges start gently), so the hunter has at least 264 m x 264 m.
    static constexpr float kOpen = 128.0f;

    /// A patch of water: a disc (`to` == `from`) or a channel along a segment, `radius` from its axis.
    struct Water {
        glm::vec2 from, to;
        float radius;
    };
    /// A level pad under a building or a stand: the ground within `radius` of `at` is flat.
    struct Pad {
        glm::vec2 at;
        float radius;
    };

    /// The ground of forest `envId`. [Limit: 1-3]
    static const ForestGround& of(int envId);

    /// Ground height at (x, z), metres.
    float height(float x, float z) const;
    /// The surface of every water patch, metres.
    float waterLevel() const { return m_waterLevel; }
    /// How far (x, z) lies outside the nearest water's edge, metres; negative inside it.
    float waterDistance(float x, float z) const;
    /// How far (x, z) lies from the nearest footpath's middle line, metres.
    float pathDistance(float x, float z) const;
    /// Footpaths are this wide.
    static constexpr float kPathWidth = 1.8f;
    /// Whether a tree or an animal may stand at (x, z): dry, off the paths, inside the ridges.
    bool isOpenGround(float x, float z, float clearance) const;

    /// Where a forest's landmarks stand, as x and z; yaws in degrees as a Transform's euler y.
    struct Plan {
        uint32_t seed;
        /// Height of the rolling hills, metres.
        float hills;
        std::vector<Water> water;
        std::vector<std::vector<glm::vec2>> paths;
        /// The hunting stand; its ladder faces along `standYaw`.
        glm::vec2 stand;
        float standYaw;
        /// The forest's own landmark: the footbridge, the cabin or the campfire.
        glm::vec2 landmark;
        float landmarkYaw;
        /// Centres of rock outcrops.
        std::vector<glm::vec2> outcrops;
    };

    explicit ForestGround(Plan plan);
    const Plan& plan() const { return m_plan; }

private:
    /// The rolling hills, before the water and pads shape them.
    float hillHeight(float x, float z) const;
    /// The ridges round the open square, over all the rest.
    float ridgeHeight(float x, float z) const;

    Plan m_plan;
    glm::vec2 m_noiseOffset;
    float m_waterLevel = -0.45f;
    std::vector<Pad> m_pads;
    /// The height each pad is levelled to.
    std::vector<float> m_padHeights;
};
