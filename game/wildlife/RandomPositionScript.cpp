// The turn counts frames, not seconds: 0.01 degree a frame. The heading is rebuilt each frame from the
// quaternion's own components, which add under a degree, so it follows angleForRot whatever it was before.

#include "game/wildlife/RandomPositionScript.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Engine.h"

using namespace ww;

void RandomPositionScript::placeInBox() {
    transform().setPosition(
        {Random::range(xPos1, xPos2), Random::range(yPos1, yPos2), Random::range(zPos1, zPos2)});
}

void RandomPositionScript::onStart() {
    angleForRot = 0.0f;
    placeInBox();
}

void RandomPositionScript::onUpdate() {
    angleForRot += 0.01f;
    Transform& t = transform();
    const glm::quat q = t.rotation();
    t.setEulerAngles({q.x, q.y + angleForRot, q.z});
    const float speed = float(Random::range(5, 10));
    t.translate(t.forward() * (Engine::current().time().deltaTime() * speed));
    const glm::vec3 p = t.position();
    if (p.x < xPos1 || p.x > xPos2 || p.z < zPos1 || p.z > zPos2)
        placeInBox();
}

void RandomPositionScript::onTriggerStay(Collider& other) {
    touched(other.sceneObject());
}

void RandomPositionScript::onContact(const Contact& contact) {
    touched(contact.otherObject());
}

void RandomPositionScript::touched(SceneObject& other) {
    if (other.compareTag("Animal"))
        placeInBox();
}
