#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace ww {

class AnimationClip;
struct Material;
class Mesh;
class Scene;
class SceneObject;

/// Proportions and colours of a four-legged animal (deer, elk, wolf, boar), in metres. The body faces -Z
/// with its hooves on y = 0.
struct QuadrupedShape {
    std::string name = "Quadruped";
    /// Ground to the top of the back at the shoulders.
    float shoulderHeight = 1.2f;
    float bodyLength = 1.5f;
    /// Belly to back, and side to side.
    float bodyDepth = 0.55f;
    float bodyWidth = 0.42f;
    float neckLength = 0.6f;
    /// Degrees the neck rises above the horizontal when standing.
    float neckAngle = 50.0f;
    float neckThickness = 0.17f;
    /// Back of the skull to the nose, and the skull's height.
    float headLength = 0.48f;
    float headThickness = 0.2f;
    /// Degrees the head's line points below the horizontal.
    float headDroop = 35.0f;
    float earLength = 0.17f;
    /// Degrees the ears rise above the horizontal: a deer's stand out to the sides, a wolf's prick up
    /// (from 60, pointed and open to the front).
    float earRise = 33.0f;
    float legThickness = 0.07f;
    float tailLength = 0.16f;
    /// A thick brush of a tail hanging low (a wolf's) rather than a deer's short flag.
    bool bushyTail = false;
    /// Points on each antler: 0 for none; 1 a spike; more are tines up the beam. [Limit: 0 to 6]
    int tines = 0;
    float antlerHeight = 0.65f;
    float antlerSpread = 0.32f;
    /// How far the beams sweep back over the neck, in antler heights: 0 for a red deer's upright crown,
    /// about 0.5 for an elk's long swept beams.
    float antlerSweep = 0.0f;
    /// Length of the tusks curving up out of each side of the muzzle: 0 for none (a boar's are ~0.12).
    float tuskLength = 0.0f;
    /// Whether the muzzle ends in a broad flat snout (a boar's) rather than a tapering nose.
    bool snout = false;
    /// Hooves (deer, boar) or paws (wolf).
    bool hooves = true;
    /// Whether the idle grazes with the muzzle in the grass (deer, boar) or stands alert and sniffs the
    /// air and the ground (a wolf).
    bool grazes = true;
    /// Pale spots along the back and flanks, as a fawn or a calf carries them.
    bool spots = false;
    /// A ridge of bristles along the spine from the neck to the loins, in the neck's colour (a boar's).
    bool bristles = false;
    /// Ground speeds, metres per second, at which the walk and the run play at speed 1.
    float walkSpeed = 1.5f;
    float runSpeed = 7.0f;

    glm::vec4 coat{0.55f, 0.34f, 0.19f, 1.0f};
    glm::vec4 neck{0.42f, 0.26f, 0.15f, 1.0f};
    glm::vec4 legs{0.36f, 0.24f, 0.15f, 1.0f};
    glm::vec4 hoof{0.12f, 0.1f, 0.09f, 1.0f};
    glm::vec4 nose{0.1f, 0.08f, 0.07f, 1.0f};
    /// The rump patch and the tail.
    glm::vec4 rump{0.86f, 0.78f, 0.62f, 1.0f};
    glm::vec4 antler{0.86f, 0.8f, 0.66f, 1.0f};
    glm::vec4 tusk{0.93f, 0.9f, 0.8f, 1.0f};
};

/// The clips every quadruped has, keyed on the joints of `QuadrupedRig::jointPaths()`: every clip keys
/// every joint, so a cross-fade never leaves a part in another clip's pose.
struct QuadrupedClips {
    /// Standing, looking round, grazing with the muzzle in the grass (or, for a shape that does not graze,
    /// sniffing with the head held up), ears and tail flicking (loops).
    std::shared_ptr<AnimationClip> idle;
    /// Four-beat walk and bounding run (loop); feet keep to the ground at `walkSpeed` / `runSpeed` at
    /// speed 1.
    std::shared_ptr<AnimationClip> walk, run;
    /// Stepping round on the spot in diagonal pairs while the animal turns without going anywhere (loop).
    std::shared_ptr<AnimationClip> turn;
    /// A head-down lunge (once).
    std::shared_ptr<AnimationClip> attack;
    /// A flinch (once).
    std::shared_ptr<AnimationClip> getHit;
    /// Legs fold, the body sinks and rolls onto its side, the head comes down; the last pose stays (once).
    std::shared_ptr<AnimationClip> death;

    /// All seven in the order above.
    std::vector<std::shared_ptr<AnimationClip>> all() const;
};

/// A jointed four-legged animal made from a `QuadrupedShape`: faceted vertex-coloured parts on a hierarchy
/// of joints (body, neck, head with muzzle or snout, eyes, ears, antlers and tusks, tail, legs in two
/// segments ending in hooves or paws) and its clips. The meshes and clips are made once here and shared by
/// every animal built; each part also has two plainer meshes drawn from 14 m and 24 m off (fewer facets
/// round) and a mesh of shared corners, inside every drawn one, that casts its shadow. The parts are drawn
/// together, by one renderer on the root whose joints are the part objects (one draw per animal in each
/// pass).
///
/// Joints, relative to the animal's root: "Body"; "Body/Neck"; "Body/Neck/Head" and its "EarL", "EarR";
/// "Body/Tail"; and the legs "Body/LegFL" with "Body/LegFL/ShinFL", likewise FR, BL (back left) and BR.
class QuadrupedRig {
public:
    /// [Limit: positive sizes]
    explicit QuadrupedRig(QuadrupedShape shape);
    ~QuadrupedRig();

    const QuadrupedShape& shape() const { return m_shape; }
    const QuadrupedClips& clips() const { return m_clips; }
    /// Builds the hierarchy in `scene` under a new root named after the shape, standing at the origin, and
    /// returns the root. The caller adds the animation player (and whatever else the animal needs).
    SceneObject& build(Scene& scene) const;

    /// Every joint's path from the root, body first.
    static const std::vector<std::string>& jointPaths();

private:
    struct Part;
    QuadrupedShape m_shape;
    std::vector<Part> m_parts;
    /// Every part in one jointed mesh: as seen near, from 14 m, from 24 m, and for the shadow map.
    std::shared_ptr<Mesh> m_drawn, m_plain, m_plainest, m_shadow;
    std::shared_ptr<Material> m_material;
    QuadrupedClips m_clips;
};

}  // namespace ww
