#pragma once

#include "engine/core/Component.h"

/// A bird circling over the pond or the marsh: flies straight ahead inside a box, turning slowly, and
/// reappears at a random point of the box when it leaves it sideways or touches an animal. Its height plays
/// no part in leaving: out through the top or the bottom it flies on. It moves its own transform.
class RandomPositionScript : public ww::Component {
public:
    /// The box, world metres: x from xPos1 to xPos2, and so on. [Limit: xPos1 <= xPos2, and so on]
    float xPos1 = 0.0f, xPos2 = 0.0f;
    float yPos1 = 0.0f, yPos2 = 0.0f;
    float zPos1 = 0.0f, zPos2 = 0.0f;
    /// The heading added to the bird's turn, degrees; grows by 0.01 every frame.
    float angleForRot = 0.0f;

    /// Moves the bird to a uniformly random point of the box.
    void placeInBox();

    /// Starts at a random point of the box with angleForRot at 0.
    void onStart() override;
    void onUpdate() override;
    /// Touching an animal (through its trigger, or a dynamic body by contact) sends it back into the box.
    void onTriggerStay(ww::Collider& other) override;
    void onContact(const ww::Contact& contact) override;

private:
    void touched(ww::SceneObject& other);
};
