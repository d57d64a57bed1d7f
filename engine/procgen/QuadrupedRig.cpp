// The rig is a list of parts, each a joint with its offset from its parent and its mesh in the joint's own
// space, so a joint's rotation turns the part about the hip, knee or neck it hangs from. Clips are built
// from whole poses (every joint's angles and the body's position), which is how every clip comes to key
// every joint; the gaits are sampled from phase functions of one cycle.
//
// Directions: the animal faces -Z with +X on its right. A negative rotation about X pitches a part
// forward and down (a neck lowers, a nose dips); a positive one swings a hanging leg forward.

#include "engine/procgen/QuadrupedRig.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/procgen/Loft.h"
#include "engine/procgen/ShadowCaster.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace ww {

namespace {

// The joints the clips key, then the part that only rides on a joint.
enum Joint {
    Body,
    Neck,
    Head,
    EarL,
    EarR,
    Tail,
    LegFL,
    ShinFL,
    LegFR,
    ShinFR,
    LegBL,
    ShinBL,
    LegBR,
    ShinBR,
    Antlers
};
constexpr int kJoints = 14;
constexpr int kParts = 15;
constexpr int kParents[kParts] = {-1,   Body,  Neck, Head,  Head, Body,  Body, LegFL,
                                  Body, LegFR, Body, LegBL, Body, LegBR, Head};
constexpr const char* kNames[kParts] = {"Body",  "Neck",   "Head",   "EarL",   "EarR",
                                        "Tail",  "LegFL",  "ShinFL", "LegFR",  "ShinFR",
                                        "LegBL", "ShinBL", "LegBR",  "ShinBR", "Antlers"};
constexpr Joint kLegs[4] = {LegFL, LegFR, LegBL, LegBR};
/// Ears rising this many degrees or more stand pricked (a wolf's) rather than out to the sides (a deer's).
constexpr float kPrickedEars = 60.0f;

bool isFront(int leg) {
    return leg < 2;
}

/// Whether a part's shadow is cast with its joint's, from the part in its rest pose: ears, the tail and the
/// antlers are too small for a flick or a wag to show in a shadow, and each shadow drawn apart costs the
/// software rasteriser as much as a leg's.
bool castsInJoint(Joint j) {
    return j == EarL || j == EarR || j == Tail || j == Antlers;
}

/// The angles of every joint (degrees, Transform order) and the body's position: one moment of a clip.
struct Pose {
    glm::vec3 bodyAt{0.0f};
    std::array<glm::vec3, kJoints> angles{};

    glm::vec3& operator[](Joint j) { return angles[size_t(j)]; }
};

glm::vec3 direction(float degreesUp) {
    const float a = glm::radians(degreesUp);
    return {0.0f, std::sin(a), -std::cos(a)};
}

glm::mat4 at(glm::vec3 p) {
    return glm::translate(glm::mat4(1.0f), p);
}

/// A tube whose first end lies inside the part it grows from (a neck in the chest, a leg's top in the flank,
/// a tine in its beam, the nose in the muzzle) is left open there: that end is never seen. An ear's or a
/// tail's root stands out of the skull or the rump, and a hoof's top is wider than its shin: those stay
/// closed.
constexpr LoftEnds kBuried = LoftEnds::OpenStart;

/// Metres from the camera at which the animal is drawn in its plain version (the thin parts, legs, ears,
/// antlers, a few pixels across from here, go round in fewer facets; the body keeps its outline), and its
/// plainest (the body and head in fewer facets too, no eyes): a herd in a clearing is mostly farther off
/// than the first, where a facet less round a leg changes a pixel or two.
constexpr float kPlainFrom = 14.0f;
constexpr float kPlainestFrom = 24.0f;

/// A faceted `mesh` (each triangle's corners carrying its face's normal and colour) over shared corners,
/// each triangle turned so that its last corner carries them, for a material with `flatFacets`: the two
/// triangles of a four-cornered facet, or a fan across a tube's end, share that corner too. The software
/// rasteriser shades a corner once for every face that meets there instead of once per face. A face whose
/// corners disagree (a spot's cap, lit as a dome) takes the mean of their normals.
Mesh sharedCorners(const Mesh& mesh) {
    Mesh out;
    // The vertices made at each position, bit for bit, and whether each is some face's last corner.
    std::unordered_map<std::string, std::vector<uint32_t>> at;
    std::vector<bool> carries;
    const auto key = [](glm::vec3 p) { return std::string(reinterpret_cast<const char*>(&p), sizeof p); };
    const auto same = [](const Vertex& a, glm::vec3 normal, glm::vec4 colour) {
        return a.normal == normal && a.color == colour;
    };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex* v[3] = {&mesh.vertices[mesh.indices[t]], &mesh.vertices[mesh.indices[t + 1]],
                              &mesh.vertices[mesh.indices[t + 2]]};
        glm::vec3 normal = v[2]->normal;
        if (v[0]->normal != normal || v[1]->normal != normal) {
            const glm::vec3 sum = v[0]->normal + v[1]->normal + v[2]->normal;
            normal = glm::length(sum) > 1e-6f ? glm::normalize(sum) : normal;
        }
        const glm::vec4 colour = v[2]->color;
        std::vector<uint32_t>* made[3];
        for (int k = 0; k < 3; ++k) {
            made[k] = &at[key(v[k]->position)];
            if (made[k]->empty()) {
                made[k]->push_back(uint32_t(out.vertices.size()));
                out.vertices.push_back(*v[k]);
                carries.push_back(false);
            }
        }
        // The last corner: one that already carries this face's look, else one that carries nothing yet,
        // else a new vertex. The winding is kept by turning the triangle, never flipping it.
        int last = -1;
        uint32_t chosen = 0;
        for (int pass = 0; pass < 2 && last < 0; ++pass) {
            for (int k : {2, 0, 1}) {
                for (uint32_t i : *made[k]) {
                    const bool fits =
                        pass == 0 ? carries[i] && same(out.vertices[i], normal, colour) : !carries[i];
                    if (fits) {
                        last = k;
                        chosen = i;
                        break;
                    }
                }
                if (last >= 0)
                    break;
            }
        }
        if (last < 0) {
            last = 2;
            chosen = uint32_t(out.vertices.size());
            made[2]->push_back(chosen);
            out.vertices.push_back(*v[2]);
            carries.push_back(false);
        }
        if (!carries[chosen]) {
            carries[chosen] = true;
            out.vertices[chosen].normal = normal;
            out.vertices[chosen].color = colour;
        }
        const int first = (last + 1) % 3, second = (last + 2) % 3;
        out.indices.insert(out.indices.end(), {made[first]->front(), made[second]->front(), chosen});
    }
    out.markChanged();
    return out;
}

}  // namespace

struct QuadrupedRig::Part {
    glm::vec3 offset;
    std::shared_ptr<Mesh> mesh;
    /// `mesh` for the shadow map.
    std::shared_ptr<Mesh> shadow;
    /// What is drawn of the part from `kPlainFrom` and from `kPlainestFrom` off.
    std::shared_ptr<Mesh> plain, plainest;
};

namespace {

/// The geometry of one shape: where the joints sit and the meshes that hang from them.
class RigGeometry {
public:
    /// How much of a part is made.
    enum class Detail {
        /// As seen near.
        Near,
        /// Fewer facets round the thin tubes, for farther off.
        Plain,
        /// Fewer still, the body and head too, and no eyes, for a herd across a clearing.
        Plainest,
        /// The plainest tubes without what lies on their surface (the rump patch, spots, eyes), each section
        /// drawn in so that it stays inside every drawn version: the outline that casts the part's shadow.
        Outline
    };

    RigGeometry(const QuadrupedShape& s, Detail detail) : s(s), detail(detail) {
        plain = detail != Detail::Near;
        outline = detail == Detail::Outline;
        bodyY = s.shoulderHeight - s.bodyDepth * 0.5f;
        frontLeg = bodyY - 0.12f * s.bodyDepth;
        hindLeg = bodyY - 0.08f * s.bodyDepth;
        hock = 0.14f * hindLeg;
    }

    glm::vec3 offset(Joint j) const {
        const float D = s.bodyDepth, L = s.bodyLength, x = 0.28f * s.bodyWidth, ht = s.headThickness;
        switch (j) {
            case Body:
                return {0.0f, bodyY, 0.0f};
            case Neck:
                return {0.0f, 0.22f * D, -0.40f * L};
            case Head:
                return direction(s.neckAngle) * s.neckLength;
            case EarL:
                return {-0.32f * ht, 0.40f * ht, 0.06f};
            case EarR:
                return {0.32f * ht, 0.40f * ht, 0.06f};
            case Tail:
                return {0.0f, 0.28f * D, 0.5f * L};
            case LegFL:
                return {-x, -0.12f * D, -0.36f * L};
            case LegFR:
                return {x, -0.12f * D, -0.36f * L};
            case LegBL:
                return {-x, -0.08f * D, 0.36f * L};
            case LegBR:
                return {x, -0.08f * D, 0.36f * L};
            case ShinFL:
            case ShinFR:
                return {0.0f, -0.5f * frontLeg, 0.0f};
            case ShinBL:
            case ShinBR:
                return {0.0f, -0.55f * hindLeg, hock};
            case Antlers:
                return -headDir() * (0.05f * s.headLength) + glm::vec3(0.0f, 0.45f * ht, 0.0f);
        }
        return {};
    }

    Mesh mesh(Joint j) const {
        switch (j) {
            case Body:
                return body();
            case Neck:
                return neck();
            case Head:
                return head();
            case EarL:
                return ear(-1.0f);
            case EarR:
                return ear(1.0f);
            case Tail:
                return tail();
            case LegFL:
            case LegFR:
                return upperFront();
            case LegBL:
            case LegBR:
                return upperHind();
            case Antlers:
                return antlers();
            default:
                return lower(j == ShinFL || j == ShinFR);
        }
    }

    /// Heel to toe of a hoof or paw.
    float footLength() const { return (s.hooves ? 2.5f : 2.4f) * s.legThickness; }

    /// Where the tip of the nose is in the head's space.
    glm::vec3 noseTip() const { return headDir() * (s.headLength * 1.02f); }

    float bodyY, frontLeg, hindLeg, hock;

private:
    /// Facets round a tube in each drawn version; the shadow's outline goes round as the plainest does.
    struct Sides {
        int near, plain, plainest;
    };
    /// A thin tube (a leg, an ear, the tail) is a few pixels across from where the plain version takes
    /// over: four facets round. A round one (an antler's beam, a tusk) is three in the plainest; a flat or
    /// deep section would turn to a blade in three.
    static constexpr Sides thin(int near) { return {near, 4, 4}; }
    static constexpr Sides round(int near) { return {near, 4, 3}; }
    /// A tube that makes the animal's outline (the body) keeps its facets in the plain version and loses two
    /// in the plainest, four at the least; the neck and head lose one, then two.
    static constexpr Sides outlining(int near) { return {near, near, std::max(4, near - 2)}; }

    int sidesOf(Sides sides) const {
        switch (detail) {
            case Detail::Near:
                return sides.near;
            case Detail::Plain:
                return sides.plain;
            default:
                return sides.plainest;
        }
    }

    /// Every tube of the rig is lit in four-cornered facets: a herd is drawn from half the vertices that
    /// triangle facets take, and a facet shades as one face rather than two with a crease between.
    Mesh quadLoft(const std::vector<LoftRing>& rings, Sides sides, glm::vec4 colour,
                  LoftEnds ends = LoftEnds::Both) const {
        const int n = sidesOf(sides);
        std::vector<LoftRing> path = rings;
        // Fewer corners on the same ellipse cut a thinner section: a drawn version widens it to the near
        // one's area, so a leg keeps its thickness from afar. The outline draws it in instead, until no
        // corner stands out of any drawn version's faces: a shadow caster poking through the surface would
        // shade the flank it stands out of.
        const auto area = [](int k) { return float(k) * std::sin(glm::two_pi<float>() / float(k)); };
        const auto widening = [&](int k) { return std::sqrt(area(sides.near) / area(k)); };
        float scale = widening(n);
        if (outline) {
            // A k-sided section's faces lie cos(pi / k) of the way out to its corners' ellipse.
            scale = 1.0f;
            for (int k : {sides.near, sides.plain, sides.plainest})
                scale = std::min(scale, widening(k) * std::cos(glm::pi<float>() / float(k)));
            // A buried end can lie just under the faceted surface it grows from, or a hair out of it
            // (a leg's top in the flank): the outline starts a little way in, inside the tube itself.
            if (ends == LoftEnds::OpenStart) {
                LoftRing& first = path.front();
                const LoftRing& next = path[1];
                first = {glm::mix(first.centre, next.centre, 0.2f),
                         glm::mix(first.halfWidth, next.halfWidth, 0.2f),
                         glm::mix(first.halfHeight, next.halfHeight, 0.2f)};
            }
        }
        for (LoftRing& r : path) {
            r.halfWidth *= scale;
            r.halfHeight *= scale;
        }
        return loft(path, n, colour, LoftFacets::Quads, ends);
    }

    glm::vec3 headDir() const { return direction(-s.headDroop); }

    Mesh body() const {
        const float D = s.bodyDepth, L = s.bodyLength, W = s.bodyWidth;
        // Rounded haunches, a flank tucked up under the loins, a deep barrel and chest, and the withers
        // standing a little above the back.
        const std::vector<LoftRing> rings = {{{0, 0.04f * D, 0.54f * L}, 0.22f * W, 0.24f * D},
                                             {{0, 0.05f * D, 0.42f * L}, 0.46f * W, 0.43f * D},
                                             {{0, 0.10f * D, 0.16f * L}, 0.43f * W, 0.37f * D},
                                             {{0, 0.0f, -0.12f * L}, 0.50f * W, 0.50f * D},
                                             {{0, 0.06f * D, -0.36f * L}, 0.46f * W, 0.52f * D},
                                             {{0, 0.22f * D, -0.54f * L}, 0.22f * W, 0.26f * D}};
        Mesh m = quadLoft(rings, outlining(8), s.coat);
        if (outline)
            return m;
        // A pale rump patch round the tail, just proud of the rump's end.
        m.append(plain ? MeshBuilder::sphere(1.0f, 5, 3, s.rump, true)
                       : MeshBuilder::sphere(1.0f, 7, 4, s.rump, true),
                 glm::scale(at({0, 0.06f * D, 0.50f * L}), {0.2f * W, 0.22f * D, 0.05f * L}));
        if (s.spots)
            appendSpots(m, rings);
        if (s.bristles)  // standing up off the back, highest over the shoulders
            m.append(quadLoft({{{0, 0.5f * D, 0.2f * L}, 0.05f * W, 0.02f * D},
                               {{0, 0.56f * D, -0.15f * L}, 0.09f * W, 0.1f * D},
                               {{0, 0.62f * D, -0.42f * L}, 0.1f * W, 0.14f * D},
                               {{0, 0.5f * D, -0.56f * L}, 0.06f * W, 0.06f * D}},
                              {4, 4, 3}, s.neck));
        return m;
    }

    /// A spot's cap in its own space: a low cone of `sides` round a unit base at y = 0 to its tip at y = 1,
    /// lit as a dome (the tip facing straight out, the rim leaning out a little), so it reads as a pale
    /// patch of the coat rather than a bead.
    Mesh spotCap(int sides, glm::vec4 colour) const {
        Mesh m;
        m.vertices.push_back({{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, colour, {}});
        for (int i = 0; i < sides; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(sides);
            const glm::vec3 rim(std::sin(a), 0.0f, std::cos(a));
            m.vertices.push_back({rim, glm::normalize(rim * 0.5f + glm::vec3(0.0f, 1.0f, 0.0f)), colour, {}});
        }
        for (int i = 0; i < sides; ++i)
            m.indices.insert(m.indices.end(), {0u, uint32_t(1 + i), uint32_t(1 + (i + 1) % sides)});
        m.markChanged();
        return m;
    }

    /// Rows of pale spots either side of the spine, each a small cap standing just out of the coat.
    void appendSpots(Mesh& m, const std::vector<LoftRing>& rings) const {
        // The body's section at `z`, between the rings either side of it (the rings run tail to chest).
        const auto section = [&](float z) {
            for (size_t i = 0; i + 1 < rings.size(); ++i) {
                const LoftRing &a = rings[i], &b = rings[i + 1];
                if (z <= a.centre.z && z >= b.centre.z) {
                    const float f = (a.centre.z - z) / (a.centre.z - b.centre.z);
                    return LoftRing{glm::mix(a.centre, b.centre, f), glm::mix(a.halfWidth, b.halfWidth, f),
                                    glm::mix(a.halfHeight, b.halfHeight, f)};
                }
            }
            return rings.front();
        };
        const float spot = 0.075f * s.bodyWidth;
        int row = 0;
        for (float z = 0.34f; z >= -0.3f; z -= 0.11f, ++row) {
            const LoftRing ring = section(z * s.bodyLength);
            for (float degrees : {28.0f, 58.0f}) {
                // Each row sits a little off the one before, as a fawn's spots are scattered.
                const float a = glm::radians(degrees + (row % 2 == 0 ? 0.0f : 12.0f));
                for (float side : {-1.0f, 1.0f}) {
                    const glm::vec3 p(side * ring.halfWidth * std::sin(a),
                                      ring.centre.y + ring.halfHeight * std::cos(a), ring.centre.z);
                    // A low smooth cone standing out of the coat along its normal there: a spot is a few
                    // pixels across from where a hunter sees it, and a rounder one cost its flank more
                    // triangles than the whole coat.
                    const glm::vec3 out = glm::normalize(
                        glm::vec3(side * std::sin(a) / ring.halfWidth, std::cos(a) / ring.halfHeight, 0.0f));
                    const glm::vec3 along(0.0f, 0.0f, 1.0f), across = glm::cross(out, along);
                    const glm::mat4 frame(glm::vec4(across, 0.0f), glm::vec4(out, 0.0f),
                                          glm::vec4(along, 0.0f), glm::vec4(p - out * (0.3f * spot), 1.0f));
                    m.append(spotCap(sidesOf({6, 4, 3}), s.rump),
                             glm::scale(frame, {spot, 1.1f * spot, 1.2f * spot}));
                }
            }
        }
    }

    Mesh neck() const {
        const glm::vec3 n = direction(s.neckAngle);
        const float t = s.neckThickness, l = s.neckLength;
        return quadLoft({{-n * 0.14f, 1.05f * t, 1.6f * t},
                         {n * (0.45f * l), 0.85f * t, 1.2f * t},
                         {n * (1.02f * l), 0.68f * t, 0.85f * t}},
                        {7, 6, 5}, s.neck, kBuried);
    }

    Mesh head() const {
        const glm::vec3 h = headDir();
        const float hl = s.headLength, ht = s.headThickness;
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        Mesh m = quadLoft({{-h * (0.12f * hl) + up * (0.08f * ht), 0.46f * ht, 0.50f * ht},
                           {h * (0.22f * hl) + up * (0.04f * ht), 0.52f * ht, 0.55f * ht},
                           {h * (0.62f * hl), 0.34f * ht, 0.38f * ht},
                           {h * (0.90f * hl), 0.27f * ht, 0.30f * ht}},
                          {7, 6, 5}, s.coat);
        // The muzzle ends in a dark nose, or a boar's broad flat snout; the eyes sit high on the sides of
        // the skull.
        const float tip = s.snout ? 0.3f : 0.17f;
        m.append(quadLoft(
            {{h * (0.89f * hl), 0.26f * ht, 0.29f * ht}, {h * (1.02f * hl), tip * ht, (tip + 0.01f) * ht}},
            {7, 5, 4}, s.nose, kBuried));
        if (s.tuskLength > 0.0f)
            for (float side : {-1.0f, 1.0f})
                m.append(tusk(side, h * (0.8f * hl) + glm::vec3(side * 0.3f * ht, -0.12f * ht, 0.0f)));
        // An eye is a small dark box standing out of the skull; from where the plain version takes over, a
        // four-sided point reaching as far out (a pixel or two across), and under a pixel from the
        // plainest's distance, where it is left out.
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 eye = h * (0.2f * hl) + glm::vec3(side * 0.47f * ht, 0.2f * ht, 0.0f);
            if (detail == Detail::Near)
                m.append(MeshBuilder::box(glm::vec3(0.16f * ht), s.nose), at(eye));
            else if (detail == Detail::Plain)
                m.append(MeshBuilder::cone(1.0f, 1.0f, 4, s.nose, true, false),
                         glm::scale(glm::rotate(at(eye - glm::vec3(side * 0.04f * ht, 0.0f, 0.0f)),
                                                -side * glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)),
                                    glm::vec3(0.09f * ht, 0.12f * ht, 0.09f * ht)));
        }
        return m;
    }

    /// One tusk from `base` on the muzzle: out of the lip, then curving up and back, tapering to a point.
    Mesh tusk(float side, glm::vec3 base) const {
        const float l = s.tuskLength, r = 0.15f * l;
        return quadLoft({{base, r, r},
                         {base + glm::vec3(side * 0.3f * l, 0.35f * l, -0.2f * l), 0.8f * r, 0.8f * r},
                         {base + glm::vec3(side * 0.5f * l, 0.8f * l, 0.1f * l), 0.15f * r, 0.15f * r}},
                        round(5), s.tusk, kBuried);
    }

    /// Both antlers, in the space of their part on the skull.
    Mesh antlers() const {
        Mesh m;
        for (float side : {-1.0f, 1.0f})
            m.append(antler(side, glm::vec3(side * 0.2f * s.headThickness, 0.0f, 0.0f)));
        return m;
    }

    /// One antler: a beam sweeping up, out and back, then forward at the crown, with tines up its front.
    Mesh antler(float side, glm::vec3 base) const {
        const float H = s.antlerHeight, S = s.antlerSpread;
        const float reach = s.tines == 1 ? 0.45f : 1.0f;  // a young stag's spike is short
        // A swept beam leans back over the neck and keeps going back at the crown.
        const float W = s.antlerSweep * H;
        const std::vector<glm::vec3> beam = {
            base, base + glm::vec3(side * 0.30f * S, 0.28f * H, 0.12f * H + 0.15f * W) * reach,
            base + glm::vec3(side * 0.72f * S, 0.60f * H, 0.12f * H + 0.45f * W) * reach,
            base + glm::vec3(side * 0.95f * S, 0.88f * H, -0.02f * H + 0.75f * W) * reach,
            base + glm::vec3(side * 0.92f * S, 1.0f * H, -0.14f * H + 1.0f * W) * reach};
        const float r = 0.065f * H;
        std::vector<LoftRing> rings;
        for (size_t i = 0; i < beam.size(); ++i) {
            const float k = 1.0f - 0.55f * float(i) / float(beam.size() - 1);
            rings.push_back({beam[i], r * k, r * k});
        }
        Mesh m = quadLoft(rings, {5, 3, 3}, s.antler, kBuried);
        for (int t = 1; t < s.tines; ++t) {
            // The brow tine low and long over the face, the rest up the beam, shorter and more upright.
            const float f = t == 1 ? 0.12f : 0.3f + 0.62f * float(t - 2) / float(std::max(1, s.tines - 2));
            const float along = f * float(beam.size() - 1);
            const size_t i = std::min(size_t(along), beam.size() - 2);
            const glm::vec3 root = glm::mix(beam[i], beam[i + 1], along - float(i));
            const glm::vec3 dir = t == 1 ? glm::normalize(glm::vec3(side * 0.15f, 0.45f, -1.0f))
                                         : glm::normalize(glm::vec3(side * 0.2f, 0.85f, -0.55f));
            const float length = (t == 1 ? 0.34f : 0.26f - 0.05f * float(t - 2) / float(s.tines)) * H;
            m.append(quadLoft({{root, r * 0.7f, r * 0.7f}, {root + dir * length, r * 0.22f, r * 0.22f}},
                              {5, 3, 3}, s.antler, kBuried));
        }
        return m;
    }

    Mesh ear(float side) const {
        const float rise = glm::radians(s.earRise);
        const glm::vec3 e = glm::normalize(glm::vec3(side * std::cos(rise), std::sin(rise), 0.25f));
        const float l = s.earLength;
        if (s.earRise >= kPrickedEars) {
            // A pricked ear: a triangle broad at the base, its open face to the front and its edge to the
            // side, so it stands as a point over the skull.
            const glm::vec3 upright = glm::normalize(glm::vec3(side * 0.35f, 1.0f, 0.05f));
            return quadLoft({{glm::vec3(0.0f), 0.06f * l, 0.32f * l},
                             {upright * (0.5f * l), 0.05f * l, 0.2f * l},
                             {upright * l, 0.02f * l, 0.03f * l}},
                            thin(6), s.coat);
        }
        return quadLoft({{glm::vec3(0.0f), 0.16f * l, 0.05f * l},
                         {e * (0.45f * l), 0.30f * l, 0.06f * l},
                         {e * l, 0.04f * l, 0.02f * l}},
                        thin(6), s.coat);
    }

    Mesh tail() const {
        if (s.bushyTail)
            return brush();
        const glm::vec3 t = glm::normalize(glm::vec3(0.0f, -0.6f, 0.8f));
        const float l = s.tailLength, k = std::min(l / 0.16f, 1.3f);  // a long tail is not a thick one
        return quadLoft({{glm::vec3(0.0f), 0.06f * k, 0.05f * k},
                         {t * (0.5f * l), 0.07f * k, 0.06f * k},
                         {t * l, 0.025f * k, 0.025f * k}},
                        thin(6), s.rump);
    }

    /// A wolf's brush: thick with fur, hanging low behind the hocks, its tip dark.
    Mesh brush() const {
        const glm::vec3 t = glm::normalize(glm::vec3(0.0f, -0.85f, 0.5f));
        const float l = s.tailLength, w = s.bodyWidth;
        Mesh m = quadLoft({{glm::vec3(0.0f), 0.16f * w, 0.17f * w},
                           {t * (0.4f * l), 0.28f * w, 0.3f * w},
                           {t * (0.8f * l), 0.24f * w, 0.26f * w}},
                          {6, 5, 4}, s.coat);
        m.append(quadLoft({{t * (0.78f * l), 0.22f * w, 0.24f * w}, {t * l, 0.06f * w, 0.06f * w}}, {6, 5, 4},
                          s.hoof, kBuried));
        return m;
    }

    Mesh upperFront() const {
        const float lt = s.legThickness, u = 0.5f * frontLeg;
        // The top of the leg stays inside the flank, so the shoulder is the body's and not a plate on it.
        return quadLoft({{{0, 0.14f, 0}, 1.05f * lt, 2.1f * lt},
                         {{0, -0.35f * u, 0}, 1.15f * lt, 1.6f * lt},
                         {{0, -u, 0}, 0.8f * lt, 1.0f * lt}},
                        thin(6), s.coat, kBuried);
    }

    Mesh upperHind() const {
        const float lt = s.legThickness, u = 0.55f * hindLeg;
        return quadLoft({{{0, 0.14f, -0.04f}, 1.1f * lt, 2.8f * lt},
                         {{0, -0.3f * u, 0.35f * hock}, 1.3f * lt, 2.5f * lt},
                         {{0, -u, hock}, 0.8f * lt, 0.95f * lt}},
                        thin(6), s.coat, kBuried);
    }

    /// A shin from its knee or hock down to the ground, ending in a hoof or a paw.
    Mesh lower(bool front) const {
        const float lt = s.legThickness;
        const float drop = front ? 0.5f * frontLeg : 0.45f * hindLeg;
        const float back = front ? 0.0f : -hock;  // the hind shin slants forward to stand under the hip
        const float foot = lt * 1.1f;
        Mesh m = quadLoft(
            {{glm::vec3(0.0f), 0.75f * lt, 0.9f * lt}, {{0, -(drop - foot), back}, 0.58f * lt, 0.68f * lt}},
            thin(6), s.legs);
        const glm::vec3 ankle(0.0f, -(drop - foot), back);
        if (s.hooves)
            m.append(quadLoft({{ankle + glm::vec3(0, 0.01f, 0), 0.66f * lt, 0.8f * lt},
                               {{0, -drop, back - 0.25f * lt}, 0.85f * lt, 1.25f * lt}},
                              thin(6), s.hoof));
        else  // a rounded paw, its toes spread a little wider than the heel
            m.append(quadLoft({{{0, -drop + 0.55f * foot, back + 0.45f * lt}, 0.62f * lt, 0.45f * foot},
                               {{0, -drop + 0.5f * foot, back - 0.45f * lt}, 0.85f * lt, 0.5f * foot},
                               {{0, -drop + 0.42f * foot, back - 1.35f * lt}, 0.55f * lt, 0.38f * foot}},
                              thin(6), s.legs));
        return m;
    }

    const QuadrupedShape& s;
    Detail detail;
    bool plain, outline;
};

/// Builds clips from poses: every joint is keyed at every pose time, and `flick` adds a quick extra key on
/// one joint between two poses.
class ClipMaker {
public:
    ClipMaker(const char* name, float length, WrapMode wrap)
        : m_clip(std::make_shared<AnimationClip>(name, length, wrap)) {}

    ClipMaker& key(float time, const Pose& pose) {
        m_clip->positionKey(kNames[Body], time, pose.bodyAt);
        for (int j = 0; j < kJoints; ++j)
            m_clip->rotationKeyEuler(QuadrupedRig::jointPaths()[size_t(j)], time, pose.angles[size_t(j)]);
        return *this;
    }
    ClipMaker& flick(Joint joint, float time, glm::vec3 angles) {
        m_clip->rotationKeyEuler(QuadrupedRig::jointPaths()[size_t(joint)], time, angles);
        return *this;
    }
    std::shared_ptr<AnimationClip> clip() { return m_clip; }

private:
    std::shared_ptr<AnimationClip> m_clip;
};

/// The clips of one shape.
class ClipBook {
public:
    ClipBook(const QuadrupedShape& s, const RigGeometry& g) : s(s), g(g) { rest.bodyAt = g.offset(Body); }

    QuadrupedClips make() const { return {idle(), walk(), run(), turn(), attack(), getHit(), death()}; }

private:
    struct Gait {
        const char* name;
        float swing;       // degrees each way of the upper leg
        float kneeFlex;    // degrees the shin folds while the foot is off the ground
        float speed;       // metres per second at speed 1
        float strikes[4];  // when in the cycle each leg (FL, FR, BL, BR) puts its foot down, 0-1
        float bob;         // metres the body rises twice a cycle
        float pitch;       // degrees the body rocks once a cycle
        float neckDown;    // degrees the neck is carried lower than standing
        float nod;         // degrees the neck nods twice a cycle
    };

    /// A gait's cycle: a foot moving back at an even pace while down, over the second half lifted and
    /// brought forward. A leg of length l swinging ±a carries the ground under it 2 l sin a, less the
    /// hoof's length as the foot rolls from heel to toe, each half-cycle; the cycle lasts twice that over
    /// the speed for the feet to keep to the ground. The body sinks by what the swung legs fall short.
    std::shared_ptr<AnimationClip> gait(const Gait& gait) const {
        const float a = glm::radians(gait.swing);
        const float stride = 2.0f * g.frontLeg * std::sin(a) - g.footLength() * std::cos(a);
        const float length = 2.0f * stride / gait.speed;
        ClipMaker clip(gait.name, length, WrapMode::Loop);
        constexpr int kSamples = 16;
        for (int k = 0; k <= kSamples; ++k) {
            const float c = float(k) / float(kSamples);
            Pose p = rest;
            float lift = 0.0f;  // how far the swung legs fall short of the ground, on average
            for (int leg = 0; leg < 4; ++leg) {
                const float u = std::fmod(c - gait.strikes[leg] + 1.0f, 1.0f);
                const float swing =
                    u < 0.5f ? gait.swing * (1.0f - 4.0f * u) : gait.swing * (4.0f * u - 3.0f);
                const float fold =
                    u < 0.5f ? 0.0f : gait.kneeFlex * std::sin(glm::two_pi<float>() * (u - 0.5f));
                p[kLegs[leg]].x = swing;
                if (u < 0.5f)
                    lift += g.frontLeg * (1.0f - std::cos(glm::radians(swing))) / 2.0f;
                p[Joint(kLegs[leg] + 1)].x = isFront(leg) ? -fold : fold;
            }
            const float wave = std::cos(glm::two_pi<float>() * 2.0f * c);
            p.bodyAt.y += gait.bob * 0.5f * (1.0f - wave) - lift;
            p[Body].x = gait.pitch * std::sin(glm::two_pi<float>() * c);
            p[Neck].x = -gait.neckDown + gait.nod * wave;
            p[Tail].x = 10.0f + 8.0f * wave;
            clip.key(length * c, p);
        }
        return clip.clip();
    }

    std::shared_ptr<AnimationClip> walk() const {
        return gait(
            {"walk", 20.0f, 40.0f, s.walkSpeed, {0.25f, 0.75f, 0.0f, 0.5f}, 0.025f, 1.5f, 8.0f, 4.0f});
    }

    std::shared_ptr<AnimationClip> run() const {
        return gait({"run", 38.0f, 70.0f, s.runSpeed, {0.0f, 0.08f, 0.5f, 0.58f}, 0.07f, 6.0f, 22.0f, 5.0f});
    }

    /// Stepping round on the spot: the diagonal pairs lift in turn (front left with back right, then
    /// front right with back left), each foot raised with a folded shin, set a little forward and out and
    /// put down again, while the other pair stands; the body dips as each pair lifts. The agent turns the
    /// animal; the feet only have to look as if they carried it round.
    std::shared_ptr<AnimationClip> turn() const {
        constexpr float kLength = 0.9f;
        constexpr float kKneeFlex = 80.0f, kLift = 18.0f, kSpread = 7.0f;
        constexpr float kPhase[4] = {0.0f, 0.5f, 0.5f, 0.0f};  // FL, FR, BL, BR
        ClipMaker clip("turn", kLength, WrapMode::Loop);
        constexpr int kSamples = 12;
        for (int k = 0; k <= kSamples; ++k) {
            const float c = float(k) / float(kSamples);
            Pose p = rest;
            for (int leg = 0; leg < 4; ++leg) {
                const float u = std::fmod(c - kPhase[leg] + 1.0f, 1.0f);
                const float up = u < 0.5f ? std::sin(glm::two_pi<float>() * u) : 0.0f;
                const float side = leg % 2 == 0 ? -1.0f : 1.0f;  // left legs, right legs
                p[kLegs[leg]].x = (isFront(leg) ? kLift : -0.5f * kLift) * up;
                p[kLegs[leg]].z = side * kSpread * up;
                p[Joint(kLegs[leg] + 1)].x = (isFront(leg) ? -kKneeFlex : kKneeFlex) * up;
            }
            const float dip = std::sin(glm::two_pi<float>() * 2.0f * c);
            p.bodyAt.y -= 0.012f * dip * dip;
            p[Neck].x = -4.0f;
            p[Tail].x = 12.0f + 6.0f * dip;
            clip.key(kLength * c, p);
        }
        return clip.clip();
    }

    /// Bends the neck and head of `pose` so the nose reaches the grass: the neck walks down a degree at a
    /// time while the head keeps the face pointing steeply down, as a grazing deer holds it.
    void lowerToGrass(Pose& pose) const {
        constexpr float kFacePitch = -68.0f;  // degrees from the horizontal the face points while grazing
        const auto nose = [&](float neck, float head) {
            glm::mat4 m = at(pose.bodyAt);
            m = glm::rotate(m, glm::radians(pose[Body].x), {1, 0, 0});
            m = glm::rotate(m * at(g.offset(Neck)), glm::radians(neck), {1, 0, 0});
            m = glm::rotate(m * at(g.offset(Head)), glm::radians(head), {1, 0, 0});
            return glm::vec3(m * glm::vec4(g.noseTip(), 1.0f)).y;
        };
        float neck = 0.0f, head = 0.0f;
        for (; neck > -140.0f; neck -= 1.0f) {
            head = kFacePitch + s.headDroop - neck - pose[Body].x;
            if (nose(neck, head) < 0.05f)
                break;
        }
        pose[Neck].x = neck;
        pose[Head].x = head;
    }

    std::shared_ptr<AnimationClip> idle() const {
        Pose graze = rest;
        graze.bodyAt.y -= 0.05f;  // the forelegs splay a little
        graze[Body].x = -6.0f;
        graze[LegFL].z = -6.0f;
        graze[LegFR].z = 6.0f;
        lowerToGrass(graze);
        graze[LegFL].x = graze[LegFR].x = -4.0f;  // the forelegs stay planted as the chest tips forward
        Pose chew = graze;
        chew[Head].x -= 7.0f;
        chew[Head].y = 6.0f;
        if (!s.grazes) {
            // Head up and ears pricked, scenting the air, then the nose down to a scent on the ground.
            graze = rest;
            graze[Neck].x = 10.0f;
            graze[Head].x = 8.0f;
            chew = rest;
            chew[Neck].x = -0.8f * s.neckAngle;
            chew[Head].x = -22.0f;
            chew[Head].y = 8.0f;
        }
        Pose lookLeft = rest, lookRight = rest;
        lookLeft[Neck].y = 28.0f;
        lookLeft[Head].y = 12.0f;
        lookRight[Neck].y = -22.0f;
        lookRight[Head].x = 8.0f;
        const glm::vec3 flickL(0.0f, 0.0f, 30.0f), flickR(0.0f, 0.0f, -30.0f), wag(0.0f, 35.0f, 0.0f);
        return ClipMaker("idle", 14.0f, WrapMode::Loop)
            .key(0.0f, graze)
            .key(1.2f, chew)
            .key(2.4f, graze)
            .flick(EarR, 2.9f, flickR)
            .key(3.4f, graze)
            .key(4.4f, chew)
            .key(5.6f, graze)
            .key(7.0f, rest)
            .flick(EarL, 7.3f, flickL)
            .key(7.6f, rest)
            .key(8.8f, lookLeft)
            .flick(Tail, 9.1f, wag)
            .key(9.8f, lookLeft)
            .key(11.0f, lookRight)
            .flick(EarR, 11.3f, flickR)
            .key(11.8f, lookRight)
            .key(13.0f, rest)
            .key(14.0f, graze)
            .clip();
    }

    std::shared_ptr<AnimationClip> attack() const {
        Pose windUp = rest, thrust = rest;
        windUp.bodyAt += glm::vec3(0.0f, -0.05f, 0.08f);
        windUp[Body].x = -6.0f;
        windUp[Neck].x = -0.9f * s.neckAngle;
        windUp[Head].x = -30.0f;
        windUp[LegFL].x = windUp[LegFR].x = 12.0f;
        windUp[LegBL].x = windUp[LegBR].x = -6.0f;
        thrust.bodyAt += glm::vec3(0.0f, -0.02f, -0.25f);
        thrust[Body].x = -8.0f;
        thrust[Neck].x = -0.5f * s.neckAngle;
        thrust[Head].x = 10.0f;
        thrust[LegFL].x = thrust[LegFR].x = 22.0f;
        thrust[LegBL].x = thrust[LegBR].x = -22.0f;
        return ClipMaker("attack", 1.1f, WrapMode::Once)
            .key(0.0f, rest)
            .key(0.35f, windUp)
            .key(0.55f, thrust)
            .key(0.8f, windUp)
            .key(1.1f, rest)
            .clip();
    }

    std::shared_ptr<AnimationClip> getHit() const {
        Pose flinch = rest, recoil = rest;
        flinch.bodyAt.y += 0.04f;
        flinch[Body].z = 9.0f;
        flinch[Neck].x = 14.0f;
        flinch[Neck].y = 20.0f;
        flinch[Head].x = 16.0f;
        flinch[EarL].x = flinch[EarR].x = -40.0f;
        flinch[LegFL].z = -10.0f;
        flinch[LegFR].z = 10.0f;
        recoil[Body].z = -4.0f;
        recoil[Neck].y = -6.0f;
        return ClipMaker("getHit", 0.6f, WrapMode::Once)
            .key(0.0f, rest)
            .key(0.1f, flinch)
            .key(0.3f, recoil)
            .key(0.6f, rest)
            .clip();
    }

    std::shared_ptr<AnimationClip> death() const {
        Pose rear = rest, kneel = rest, sink = rest, down = rest;
        rear[Neck].x = 15.0f;
        rear[Head].x = 20.0f;
        rear[Body].z = 5.0f;
        kneel.bodyAt.y -= 0.35f * g.frontLeg;
        kneel[Body].x = -16.0f;
        kneel[Neck].x = -10.0f;
        kneel[LegFL].x = kneel[LegFR].x = -35.0f;
        kneel[ShinFL].x = kneel[ShinFR].x = -100.0f;
        sink.bodyAt.y = s.bodyDepth * 0.55f;
        sink[Body].z = 25.0f;
        sink[Neck].x = -25.0f;
        for (Joint j : {LegFL, LegFR})
            sink[j].x = -60.0f, sink[Joint(j + 1)].x = -110.0f;
        for (Joint j : {LegBL, LegBR})
            sink[j].x = 50.0f, sink[Joint(j + 1)].x = -120.0f;
        down.bodyAt.y = s.bodyWidth * 0.5f + 0.02f;
        down[Body].z = 78.0f;
        down[Neck].x = -s.neckAngle + 5.0f;
        down[Neck].z = -25.0f;
        down[Head].x = -5.0f;
        down[Head].z = -20.0f;
        for (Joint j : kLegs)
            down[j].z = -18.0f;
        down[LegFL].x = down[LegFR].x = 20.0f;
        down[LegBL].x = down[LegBR].x = -15.0f;
        down[ShinFL].x = down[ShinFR].x = -15.0f;
        return ClipMaker("death", 1.8f, WrapMode::Once)
            .key(0.0f, rest)
            .key(0.25f, rear)
            .key(0.7f, kneel)
            .key(1.2f, sink)
            .key(1.8f, down)
            .clip();
    }

    const QuadrupedShape& s;
    const RigGeometry& g;
    Pose rest;
};

}  // namespace

std::vector<std::shared_ptr<AnimationClip>> QuadrupedClips::all() const {
    return {idle, walk, run, turn, attack, getHit, death};
}

QuadrupedRig::QuadrupedRig(QuadrupedShape shape)
    : m_shape(std::move(shape)), m_material(Material::makeLit()) {
    m_material->flatFacets = true;
    assert(m_shape.shoulderHeight > 0.0f && m_shape.bodyLength > 0.0f && m_shape.tines >= 0 &&
           m_shape.tines <= 6);
    using Detail = RigGeometry::Detail;
    const RigGeometry geometry(m_shape, Detail::Near), plain(m_shape, Detail::Plain),
        plainest(m_shape, Detail::Plainest), outline(m_shape, Detail::Outline);
    const int parts = m_shape.tines > 0 ? kParts : kJoints;
    for (int j = 0; j < parts; ++j) {
        auto mesh = std::make_shared<Mesh>(geometry.mesh(Joint(j)));
        m_parts.push_back({geometry.offset(Joint(j)), mesh, nullptr,
                           std::make_shared<Mesh>(plain.mesh(Joint(j))),
                           std::make_shared<Mesh>(plainest.mesh(Joint(j)))});
    }
    for (int j = 0; j < parts; ++j) {
        if (castsInJoint(Joint(j)))
            continue;
        // From the plainest outline: a facet or a spot less does not show in the shadow map's texels.
        Mesh caster = outline.mesh(Joint(j));
        for (int k = 0; k < parts; ++k)
            if (kParents[k] == j && castsInJoint(Joint(k)))
                caster.append(outline.mesh(Joint(k)), at(m_parts[size_t(k)].offset));
        m_parts[size_t(j)].shadow = std::make_shared<Mesh>(shadowCaster(caster));
    }
    // The whole animal is drawn in one draw per pass, each part placed by its joint.
    Mesh drawn, plainer, plainestMesh, shadow;
    for (int j = 0; j < parts; ++j) {
        const Part& part = m_parts[size_t(j)];
        drawn.appendJoint(sharedCorners(*part.mesh), j);
        plainer.appendJoint(sharedCorners(*part.plain), j);
        plainestMesh.appendJoint(sharedCorners(*part.plainest), j);
        if (part.shadow)
            shadow.appendJoint(*part.shadow, j);
    }
    m_drawn = std::make_shared<Mesh>(std::move(drawn));
    m_plain = std::make_shared<Mesh>(std::move(plainer));
    m_plainest = std::make_shared<Mesh>(std::move(plainestMesh));
    m_shadow = std::make_shared<Mesh>(std::move(shadow));
    m_clips = ClipBook(m_shape, geometry).make();
}

QuadrupedRig::~QuadrupedRig() = default;

SceneObject& QuadrupedRig::build(Scene& scene) const {
    SceneObject& root = scene.createObject(m_shape.name);
    std::array<SceneObject*, kParts> joints{};
    auto& drawn = root.addComponent<MeshRenderer>(m_drawn, m_material);
    drawn.shadowMesh = m_shadow;
    drawn.lods.push_back({kPlainFrom, m_plain});
    drawn.lods.push_back({kPlainestFrom, m_plainest});
    for (int j = 0; j < int(m_parts.size()); ++j) {
        SceneObject* parent = kParents[j] < 0 ? &root : joints[size_t(kParents[j])];
        SceneObject& o = scene.createObject(kNames[j], parent);
        o.transform().setLocalPosition(m_parts[size_t(j)].offset);
        joints[size_t(j)] = &o;
        drawn.joints.push_back(o);
    }
    return root;
}

const std::vector<std::string>& QuadrupedRig::jointPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out(kJoints);
        for (int j = 0; j < kJoints; ++j)
            out[size_t(j)] = kParents[j] < 0 ? kNames[j] : out[size_t(kParents[j])] + "/" + kNames[j];
        return out;
    }();
    return paths;
}

}  // namespace ww
