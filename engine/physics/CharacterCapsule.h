#pragma once

#include "engine/physics/Collider.h"

namespace ww {

/// The body of the hunter and of the animals: an upright capsule moved by game code with `move`, which
/// slides along what it meets instead of passing through or bouncing off. It is a kinematic collider:
/// rays and triggers see it and dynamic bodies land on it, but it neither pushes nor is pushed: its
/// moves stop at rigid bodies as at walls. Gravity is the caller's: add it to the displacement each
/// frame.
///
/// The object's position is the reference point; the capsule sits at `center` from it (the hunter uses
/// (0, height / 2, 0), so its position is at its feet). All fields may change at run time; the next move
/// or step uses them.
class CharacterCapsule : public Collider {
public:
    /// Centred at (0, 1, 0): a 2 m capsule standing on its object's position.
    CharacterCapsule();

    /// Total height including both rounded ends, metres; below 2 x radius the capsule is a sphere.
    float height = 2.0f;
    /// Radius, metres. [Limit: > 0]
    float radius = 0.5f;
    /// Tallest ledge the capsule walks up without jumping, metres. [Limit: >= 0, below height]
    float stepOffset = 0.3f;
    /// Steepest walkable slope, degrees from level; steeper ground acts as a wall and does not ground
    /// the capsule. [Limit: 0-90]
    float slopeLimit = 45.0f;
    /// Gap kept between the capsule and what it touches, metres. [Limit: 0.001-0.1]
    float skinWidth = 0.03f;

    /// Moves by `displacement` (world metres) with collide-and-slide: up a step when grounded, along the
    /// side up to four times sliding over what it hits, then down onto the ground; starts by pushing out
    /// of anything it overlaps. The object's transform follows. Does nothing while disabled.
    void move(glm::vec3 displacement);
    /// Whether the last move ended standing on walkable ground.
    bool isGrounded() const { return m_grounded; }
    /// Displacement actually made by the last move divided by that frame's scaled time, m/s; zero when
    /// the frame took no time.
    glm::vec3 velocity() const { return m_velocity; }
    /// World position of the capsule's centre.
    glm::vec3 worldCenter() const;

protected:
    void buildShape(ColliderState& state, glm::vec3 scale) override;
    bool shapeOutdated() const override { return radius != m_builtRadius || height != m_builtHeight; }
    void localTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const override;
    bool alwaysKinematic() const override { return true; }

private:
    bool m_grounded = false;
    glm::vec3 m_velocity{0.0f};
    float m_builtRadius = 0.0f;
    float m_builtHeight = 0.0f;
};

}  // namespace ww
