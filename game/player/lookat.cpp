/*
 * Turns the object towards its target on enable and every frame, searching for a playercontroller
 * only while no target is set.
 */
#include "game/player/lookat.h"

#include "engine/scene/Find.h"
#include "game/player/playercontroller.h"

using namespace ww;

void lookat::onEnable() {
    face();
}

void lookat::onUpdate() {
    face();
}

void lookat::face() {
    if (!_player)
        if (auto* body = findObjectOfType<playercontroller>())
            _player = body->sceneObject();
    if (_player)
        transform().lookAt(_player->transform().position());
}
