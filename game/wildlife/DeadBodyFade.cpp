/*
 * Ages a body through three stages: lying unchanged, fading, and removal. The switch to private
 * materials happens once, on the first fading frame, and each later frame only lowers their alpha.
 */
#include "game/wildlife/DeadBodyFade.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

void DeadBodyFade::onUpdate() {
    m_age += ww::Engine::of(*this).time().deltaTime();
    if (m_age >= lifetime) {
        destroy(sceneObject());
        return;
    }
    // With the defaults fading starts at 37.5 s, and at 38.75 s the alpha is 1 - 1.25 / 2.5 = 0.5.
    const float fadeFrom = lifetime - fadeTime;
    if (m_age < fadeFrom)
        return;
    // Must come before showAlpha, which writes straight into each part's material and would
    // otherwise thin the living animals too.
    if (!m_fading)
        startFading();
    showAlpha(1.0f - (m_age - fadeFrom) / fadeTime);
}

void DeadBodyFade::startFading() {
    m_fading = true;
    // The parts share their material with every living animal of the kind: this body gets copies of its own.
    for (ww::MeshRenderer* part : sceneObject().getComponentsInChildren<ww::MeshRenderer>()) {
        if (!part->material)
            continue;
        auto own = std::make_shared<ww::Material>(*part->material);
        own->transparent = true;
        part->material = std::move(own);
        part->castShadows = false;
    }
}

void DeadBodyFade::showAlpha(float alpha) {
    for (ww::MeshRenderer* part : sceneObject().getComponentsInChildren<ww::MeshRenderer>())
        if (part->material)
            part->material->color.a = std::clamp(alpha, 0.0f, 1.0f);
}
