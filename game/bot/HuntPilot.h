#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/bot/BalanceReport.h"

namespace ww {
class Engine;
class SceneObject;
class VirtualInput;
}  // namespace ww

/// The autoplay hunter's hands and eyes in a level. Each frame it looks round as a player would (its own
/// position and view, the HUD's read-outs, and the animals within sight or hearing), picks its quarry,
/// walks the navigation mesh to it, stops, zooms, turns onto it and fires, and reloads between fights. It
/// acts only through the virtual input a person's controls feed: the "Horizontal" / "Vertical" axes, the
/// "Mouse X" / "Mouse Y" look, and the "Fire", "Zoom", "Reload" and "Jump" buttons.
///
/// Rules of the hunt: huntable animals ("Animal") are the quarry; a protected one ("InnocentAnimal")
/// anywhere near the line of fire means no shot; a boar close by is shot first, and backed away from.
class HuntPilot {
public:
    /// Starts a level fought with `weapon` (its catalogue name): clears the last level's counts and state.
    void begin(std::string weapon);
    /// One frame of play, before the engine's frame.
    void step(ww::Engine& engine);
    /// Lets go of every axis and button the pilot holds.
    static void letGo(ww::VirtualInput& input);

    /// Shots fired and hits with the level's weapon so far.
    const LevelRecord::Shots& shots() const { return m_shots; }
    /// Hit points lost so far, from the HUD's health bar.
    float damageTaken() const { return m_damage; }
    /// A line about what the pilot is doing ("stalking a RedStag 31 m away"), changed when it changes.
    const std::string& doing() const { return m_doing; }

private:
    enum class Kind { Huntable, Protected, Boar };
    /// An animal the hunter knows of this frame.
    struct Sighting {
        ww::SceneObject* animal;
        Kind kind;
        glm::vec3 aim;
        float distance;
        float health;
    };
    /// The hunter's view this frame.
    struct View {
        glm::vec3 feet, eye, forward;
        float yaw, pitch, dt;
    };

    bool look(ww::Engine& engine);
    void perceive();
    const Sighting* chooseQuarry();
    /// Stands, zooms, turns onto `quarry` and fires while the line to it is `clear` and the aim is on it.
    void engage(ww::VirtualInput& input, const Sighting& quarry, bool clear);
    void approach(ww::VirtualInput& input, glm::vec3 goal, float stopAt, bool mayRun);
    void explore(ww::VirtualInput& input);
    /// Runs from the animals at hand, after a wound with no clean shot at the one that dealt it.
    void flee(ww::VirtualInput& input);
    void turnTowards(ww::VirtualInput& input, glm::vec3 point);
    bool clearShot(const Sighting& quarry, float spread) const;
    bool onTarget(const Sighting& quarry) const;
    void setZoom(ww::VirtualInput& input, bool wanted);
    void pulse(ww::VirtualInput& input);
    void maybeReload(ww::VirtualInput& input);
    void countShotsAndHits();
    void watchHealth();
    void unstick(ww::VirtualInput& input, bool pushing);
    void say(std::string what);
    /// The nearest animal known, for the log: "nearest: a huntable RedStag 3.2 m away (the quarry)".
    std::string nearest() const;

    std::string m_weapon;
    LevelRecord::Shots m_shots;
    float m_damage = 0.0f;
    std::string m_doing;

    View m_view{};
    double m_clock = 0.0;
    ww::Ref<ww::SceneObject> m_hunter, m_camera;
    std::vector<Sighting> m_seen;
    ww::Ref<ww::SceneObject> m_quarry;
    uint32_t m_rayMask = 0;

    // The path the hunter walks and what it leads to.
    std::vector<glm::vec3> m_path;
    glm::vec3 m_pathGoal{0.0f};
    double m_pathAt = -1.0;
    std::vector<glm::vec3> m_wayPoints;
    std::vector<bool> m_visited;

    // Buttons tapped for one frame, and the zoom the last taps left.
    std::vector<const char*> m_tapped;
    bool m_zoomed = false;
    double m_zoomAt = -10.0, m_reloadAt = -10.0, m_onTargetSince = -1.0, m_clearAt = -10.0;

    // Read-outs of the last frame, for the counts.
    int m_magazine = -1, m_reserve = -1, m_fullMagazine = 0;
    float m_health = -1.0f;
    double m_hurtAt = -10.0, m_fleeUntil = -1.0;
    double m_lastShotAt = -10.0;
    std::vector<std::pair<ww::Ref<ww::SceneObject>, float>> m_tracked;

    // Getting unstuck: where the hunter stood at the last check, and a sidestep under way.
    glm::vec3 m_checkedAt{0.0f};
    double m_checkAt = 0.0, m_sidestepUntil = -1.0;
    float m_sidestep = 1.0f;
};
