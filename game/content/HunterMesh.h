#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/procgen/Loft.h"
#include "engine/render/Mesh.h"

namespace ww {
class SceneObject;
}

/// The first-person models' colours.
namespace HunterColours {
inline constexpr glm::vec4 kWood{0.45f, 0.27f, 0.14f, 1};
inline constexpr glm::vec4 kDarkWood{0.27f, 0.16f, 0.09f, 1};
inline constexpr glm::vec4 kLightWood{0.68f, 0.47f, 0.26f, 1};
inline constexpr glm::vec4 kSteel{0.46f, 0.48f, 0.52f, 1};
inline constexpr glm::vec4 kGunmetal{0.26f, 0.27f, 0.3f, 1};
inline constexpr glm::vec4 kPolymer{0.17f, 0.17f, 0.18f, 1};
inline constexpr glm::vec4 kBrass{0.86f, 0.66f, 0.27f, 1};
inline constexpr glm::vec4 kCopper{0.72f, 0.42f, 0.22f, 1};
inline constexpr glm::vec4 kString{0.93f, 0.91f, 0.84f, 1};
inline constexpr glm::vec4 kOlive{0.33f, 0.36f, 0.21f, 1};
inline constexpr glm::vec4 kLeather{0.36f, 0.22f, 0.13f, 1};
inline constexpr glm::vec4 kMagazine{0.68f, 0.58f, 0.4f, 1};
inline constexpr glm::vec4 kDark{0.05f, 0.05f, 0.06f, 1};
/// The hunter's hands, his blaze-orange jacket's sleeves and their cuffs.
inline constexpr glm::vec4 kSkin{0.86f, 0.63f, 0.49f, 1};
inline constexpr glm::vec4 kSleeve{0.92f, 0.43f, 0.12f, 1};
inline constexpr glm::vec4 kCuff{0.4f, 0.34f, 0.27f, 1};
}  // namespace HunterColours

/// Where a hand holds: a grip's axis and which way the hand wraps round it, in the model's space.
struct HandGrip {
    /// A point of the grip's axis, at the middle of the hand.
    glm::vec3 at{0.0f};
    /// Along the grip towards the index finger (up a pistol grip, forward along a fore-end).
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    /// From the axis out to the back of the hand.
    glm::vec3 back{1.0f, 0.0f, 0.0f};
    /// The way the fingers go from the knuckles, round the grip.
    glm::vec3 around{0.0f, 0.0f, -1.0f};
    /// Where the forearm ends, out of the view.
    glm::vec3 elbow{0.15f, -0.3f, 0.4f};
    /// The index finger lies along the trigger guard instead of round the grip.
    bool triggerFinger = false;
    /// Radius of the grip, metres.
    float radius = 0.02f;
};

/// One mesh of the hunter's first-person parts (a weapon's body, a hand with its forearm), put together from
/// boxes, rods and tubes in the model's space (metres, -Z ahead, +Y up, +X right), faceted like the rest of
/// the game. Each call adds a part and returns the mesh for the next.
class HunterMesh {
public:
    /// A box of `size` centred at `at`, turned by `euler` degrees.
    HunterMesh& box(glm::vec3 size, glm::vec4 colour, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f));
    /// A round rod from `from` to `to`, `radiusFrom` and `radiusTo` at its ends, capped.
    HunterMesh& rod(glm::vec3 from, glm::vec3 to, float radiusFrom, float radiusTo, glm::vec4 colour,
                    int sides = 8);
    /// A tube through `rings` (see `ww::loft`).
    HunterMesh& tube(const std::vector<ww::LoftRing>& rings, glm::vec4 colour, int sides = 6);
    /// A hand closed round `grip` (a right hand when `back`, `axis` and `around` turn the right way round,
    /// a left one when they are mirrored), its bare wrist and its forearm in the jacket's sleeve running to
    /// the elbow.
    HunterMesh& hand(const HandGrip& grip);
    /// An arrow `length` metres long pointing -Z from its nock at `nock`: a wooden shaft, a steel head and
    /// three vanes (red and white) near the nock; `bolt` makes it a crossbow's short bolt with black vanes.
    HunterMesh& arrow(glm::vec3 nock, float length, bool bolt = false);
    /// A hand grenade centred on the origin: an olive body, the fuse on top, its lever and pull ring.
    HunterMesh& grenade();

    /// The mesh built so far.
    const ww::Mesh& mesh() const { return m_mesh; }

private:
    /// Adds `part`, made in a hand's frame, through `frame`; a mirroring frame keeps the faces outwards.
    void add(const ww::Mesh& part, const glm::mat4& frame);

    ww::Mesh m_mesh;
};

/// A child `name` of `parent` drawing `mesh` on the first-person layer (seen only by the weapon camera),
/// lit unless `unlit` (flames), casting no shadow.
ww::SceneObject& firstPersonPart(ww::SceneObject& parent, const char* name, const HunterMesh& mesh,
                                 glm::vec3 at = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f),
                                 bool unlit = false);
