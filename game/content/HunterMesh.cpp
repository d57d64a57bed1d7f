// The hand is made in a frame of its own: the grip's axis is +Y through the origin (index finger at the
// top), the back of the hand on the +X side, the fingers going round the front (-Z) to the far side and
// the thumb round the back (+Z). A left hand is the same hand seen in a mirror, which the frame given by
// the grip does by itself (its axes then turn the other way round).

#include "game/content/HunterMesh.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/content/Hunter.h"

using namespace ww;
using namespace HunterColours;

namespace {

glm::mat4 placed(glm::vec3 at, glm::quat rotation) {
    return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(rotation);
}

/// A finger (or the thumb) along `path`, thinning from `root` to the tip.
std::vector<LoftRing> digit(const std::vector<glm::vec3>& path, float root) {
    std::vector<LoftRing> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const float r = root * (1.0f - 0.25f * float(i) / float(path.size() - 1));
        rings.push_back({path[i], r, r * 0.9f});
    }
    return rings;
}

}  // namespace

HunterMesh& HunterMesh::box(glm::vec3 size, glm::vec4 colour, glm::vec3 at, glm::vec3 euler) {
    m_mesh.append(MeshBuilder::box(size, colour), placed(at, Transform::fromEuler(euler)));
    return *this;
}

HunterMesh& HunterMesh::rod(glm::vec3 from, glm::vec3 to, float radiusFrom, float radiusTo, glm::vec4 colour,
                            int sides) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length < 1e-5f)
        return *this;
    Mesh part = MeshBuilder::cylinder(radiusFrom, radiusTo, length, sides, colour, true);
    m_mesh.append(part, placed(from, glm::quat(glm::vec3(0, 1, 0), d / length)));
    return *this;
}

HunterMesh& HunterMesh::tube(const std::vector<LoftRing>& rings, glm::vec4 colour, int sides) {
    m_mesh.append(loft(rings, sides, colour));
    return *this;
}

HunterMesh& HunterMesh::arrow(glm::vec3 nock, float length, bool bolt) {
    const glm::vec4 shaft = bolt ? glm::vec4(0.2f, 0.2f, 0.22f, 1) : glm::vec4(0.62f, 0.45f, 0.26f, 1);
    const glm::vec4 cock = bolt ? glm::vec4(0.12f, 0.12f, 0.12f, 1) : glm::vec4(0.85f, 0.18f, 0.12f, 1);
    const glm::vec4 hen = bolt ? glm::vec4(0.12f, 0.12f, 0.12f, 1) : glm::vec4(0.93f, 0.92f, 0.86f, 1);
    const glm::vec3 tip = nock - glm::vec3(0.0f, 0.0f, length);
    rod(nock, tip + glm::vec3(0, 0, 0.03f), 0.0045f, 0.0045f, shaft, 6);
    rod(nock + glm::vec3(0, 0, 0.008f), nock - glm::vec3(0, 0, 0.012f), 0.006f, 0.006f, cock, 6);
    // A broadhead: a short ferrule and a flat blade.
    rod(tip + glm::vec3(0, 0, 0.05f), tip, 0.0065f, 0.0005f, {0.55f, 0.57f, 0.6f, 1}, 6);
    box({0.026f, 0.002f, 0.035f}, {0.7f, 0.72f, 0.75f, 1}, tip + glm::vec3(0, 0, 0.02f));
    const float vane = bolt ? 0.045f : 0.075f;
    for (int i = 0; i < 3; ++i) {
        const float a = glm::radians(90.0f + 120.0f * float(i));
        const glm::vec3 out(std::cos(a), std::sin(a), 0.0f);
        box({0.0016f, 0.014f, vane}, i == 0 ? cock : hen,
            nock + out * 0.011f - glm::vec3(0, 0, vane * 0.5f + 0.02f),
            {0.0f, 0.0f, glm::degrees(a) - 90.0f});
    }
    return *this;
}

HunterMesh& HunterMesh::grenade() {
    const glm::vec4 olive(0.3f, 0.35f, 0.2f, 1), steel(0.55f, 0.57f, 0.6f, 1);
    m_mesh.append(MeshBuilder::sphere(0.036f, 8, 6, olive, true),
                  glm::scale(glm::mat4(1.0f), {1.0f, 1.15f, 1.0f}));
    rod({0, 0.036f, 0}, {0, 0.056f, 0}, 0.013f, 0.011f, steel, 8);
    box({0.012f, 0.006f, 0.07f}, steel, {0, 0.052f, 0.02f}, {-30.0f, 0.0f, 0.0f});
    rod({0.016f, 0.05f, -0.004f}, {0.03f, 0.05f, -0.004f}, 0.009f, 0.009f, {0.75f, 0.76f, 0.78f, 1}, 6);
    return *this;
}

void HunterMesh::add(const Mesh& part, const glm::mat4& frame) {
    const size_t first = m_mesh.indices.size();
    m_mesh.append(part, frame);
    if (glm::determinant(glm::mat3(frame)) < 0.0f)
        for (size_t i = first; i + 2 < m_mesh.indices.size(); i += 3)
            std::swap(m_mesh.indices[i + 1], m_mesh.indices[i + 2]);
}

HunterMesh& HunterMesh::hand(const HandGrip& g) {
    const glm::vec3 y = glm::normalize(g.axis);
    const glm::vec3 x = glm::normalize(g.back - y * glm::dot(g.back, y));
    const glm::vec3 z = -glm::normalize(g.around - y * glm::dot(g.around, y) - x * glm::dot(g.around, x));
    glm::mat4 frame(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(g.at, 1));
    const float r = g.radius;

    HunterMesh h;
    // The back of the hand on the near side of the grip, knuckles forward, the heel of the palm behind it.
    h.tube({{{r + 0.011f, -0.006f, 0.052f}, 0.011f, 0.03f},
            {{r + 0.012f, -0.004f, 0.01f}, 0.013f, 0.042f},
            {{r + 0.011f, -0.002f, -0.03f}, 0.01f, 0.04f}},
           kSkin, 6);
    h.box({0.03f, 0.07f, 0.034f}, kSkin, {r * 0.3f, -0.01f, r + 0.017f});
    for (int i = 0; i < 4; ++i) {
        const float fy = 0.029f - 0.019f * float(i);
        const float k = 1.0f - 0.1f * float(i);  // the little finger is the shortest
        if (i == 0 && g.triggerFinger) {
            h.tube(digit({{r + 0.012f, fy, -0.03f},
                          {r + 0.004f, fy - 0.004f, -0.062f},
                          {r - 0.004f, fy - 0.01f, -0.082f}},
                         0.0085f),
                   kSkin);
            continue;
        }
        h.tube(digit({{r + 0.012f, fy, -0.03f},
                      {r * 0.4f, fy, -(r + 0.012f)},
                      {-r * 0.7f, fy, -(r + 0.006f) * k},
                      {-(r + 0.008f), fy, -0.012f * k},
                      {-(r + 0.008f), fy, 0.004f}},
                     0.0085f),
               kSkin);
    }
    // The thumb round the back of the grip and over to the far side.
    h.tube(digit({{r + 0.01f, 0.03f, 0.034f},
                  {0.0f, 0.044f, r + 0.014f},
                  {-(r + 0.004f), 0.042f, 0.006f},
                  {-(r + 0.006f), 0.036f, -0.012f}},
                 0.011f),
           kSkin);

    // The wrist and forearm run from behind the hand to the elbow, bare first, then in the sleeve.
    const glm::vec3 wrist(r + 0.008f, -0.012f, 0.055f);
    const glm::vec3 elbow = glm::vec3(glm::inverse(frame) * glm::vec4(g.elbow, 1.0f));
    auto along = [&](float t) { return wrist + (elbow - wrist) * t; };
    h.tube({{wrist - (elbow - wrist) * 0.05f, 0.024f, 0.019f},
            {along(0.12f), 0.026f, 0.021f},
            {along(0.3f), 0.03f, 0.025f}},
           kSkin, 8);
    h.tube({{along(0.22f), 0.041f, 0.037f}, {along(0.3f), 0.043f, 0.039f}}, kCuff, 8);
    h.tube({{along(0.29f), 0.044f, 0.04f}, {along(0.65f), 0.052f, 0.047f}, {along(1.0f), 0.058f, 0.052f}},
           kSleeve, 8);
    add(h.m_mesh, frame);
    return *this;
}

SceneObject& firstPersonPart(SceneObject& parent, const char* name, const HunterMesh& mesh, glm::vec3 at,
                             glm::vec3 euler, bool unlit) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.setLayer(HunterLayers::FirstPerson);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(euler);
    auto& r = o.addComponent<MeshRenderer>(std::make_shared<Mesh>(mesh.mesh()),
                                           unlit ? Material::makeUnlit() : Material::makeLit());
    r.castShadows = false;
    // Within arm's length the fog adds nothing, and the weapon covers a good part of the screen.
    r.material->fog = false;
    return o;
}
