/*
 * Chains the frame number and raw position bytes into one running hash, which therefore depends on
 * every bit of each float and on the order the scene searches return objects.
 */
#include "game/bot/RunDigest.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Find.h"
#include "game/wildlife/creeper.h"

void RunDigest::add(const void* bytes, size_t size) {
    // FNV-1a: order-sensitive and cheap enough to run over every animal every frame.
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        m_hash ^= p[i];
        m_hash *= 1099511628211ull;
    }
}

void RunDigest::addFrame() {
    auto fold = [this](const ww::SceneObject& o) {
        const glm::vec3 p = o.transform().position();
        add(&p, sizeof p);
    };
    ++m_frames;
    // Folding in the count makes a frame with nothing to find still change the hash.
    add(&m_frames, sizeof m_frames);
    if (const ww::SceneObject* hunter = ww::findWithTag("Player"))
        fold(*hunter);
    for (const char* tag : {"Animal", "InnocentAnimal"})
        for (const ww::SceneObject* animal : ww::findAllWithTag(tag))
            fold(*animal);
    // Boars carry neither tag, so they are found by their component.
    for (const creeper* boar : ww::findObjectsOfType<creeper>())
        fold(boar->sceneObject());
}

std::string RunDigest::describe() const {
    return fmt::format("frames {}, digest {:016x}", m_frames, m_hash);
}
