// How the pilot plays a frame: look (its view, the HUD, the animals it can see or hear), count what the
// last frame did (shots, hits, damage), then act on one plan: shoot the quarry when there is a clear, safe
// line to it in range, else walk to it, else walk the level's trails until it hears one. The look axes
// are set from the error between where the view points and where it should, so the pilot turns as a
// steady hand on a mouse would, whatever the frame time.

#include "game/bot/HuntPilot.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "game/bot/LineOfFire.h"
#include "game/player/ComfortSettings.h"
#include "game/player/raycastfire.h"
#include "game/wildlife/SoldierAI.h"
#include "game/wildlife/creeper.h"

namespace {

/// Animals heard this far away are known, wherever they stand: their calls and steps carry so far.
constexpr float kHearing = 80.0f;
/// The pilot shoots from within this distance, metres, and stops to shoot once inside it.
constexpr float kShootingRange = 26.0f;
/// A boar nearer than this is shot before anything else.
constexpr float kBoarThreat = 24.0f;
/// Closer than this the pilot backs away while it shoots (a huntable animal stands at 8 m and wounds
/// within 4 m), and with no clear line keeps its distance rather than walk in.
constexpr float kTooClose = 8.0f;
constexpr float kKeepAway = 11.0f;
/// A huntable animal this near wounds the hunter, metres; and how long he runs from a wounding one.
constexpr float kAttackReach = 5.0f;
constexpr double kFleeSeconds = 1.6;
/// Beyond this the pilot runs to its quarry.
constexpr float kRunBeyond = 34.0f;
/// The look turns this many degrees a second per unit of "Mouse X" / "Mouse Y" at the normal look speed.
constexpr float kDegreesPerUnit = 3.0f;
/// Fraction of the view's error corrected each frame, and the fastest turn, degrees a second.
constexpr float kTurnGain = 0.35f;
constexpr float kFastestTurn = 400.0f;
/// The spread of the zoomed gun and a margin round a protected animal's body, radians and metres.
constexpr float kZoomedSpread = 0.03f;
constexpr float kProtectedMargin = 1.3f;
/// How far beyond the quarry a protected animal still counts as in the line of fire, metres.
constexpr float kPastQuarry = 10.0f;
/// Seconds the zoom needs before the first shot, and between two zoom taps.
constexpr double kZoomSettle = 0.45;
/// Seconds a clear line may be lost before the hunter stops aiming and moves.
constexpr double kLineLostGrace = 0.6;
/// Seconds between the pilot's checks that it is moving, and the least it must have moved.
constexpr double kStuckCheck = 1.5;
constexpr float kStuckDistance = 0.6f;

float wrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0.0f ? a + 360.0f : a) - 180.0f;
}

/// The yaw (0 facing -Z, positive to the left) and pitch (positive up) of direction `d`, degrees.
float yawOf(glm::vec3 d) {
    return glm::degrees(std::atan2(-d.x, -d.z));
}
float pitchOf(glm::vec3 d) {
    return glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
}

float flatDistance(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool belongsTo(const ww::SceneObject& part, const ww::SceneObject& animal) {
    for (const ww::Transform* t = &part.transform(); t; t = t->parent())
        if (&t->sceneObject() == &animal)
            return true;
    return false;
}

glm::vec3 aimPoint(ww::SceneObject& animal) {
    const ww::SceneObject* body = animal.findChild("Body");
    return (body ? *body : animal).transform().position();
}

/// The HUD's ammunition read-out, "3 / 197": the magazine and the reserve.
bool readAmmo(int& magazine, int& reserve) {
    const auto text = ww::widgetText("Canvas/HUD/Ammo/Value");
    if (!text)
        return false;
    const size_t slash = text->find(" / ");
    if (slash == std::string::npos)
        return false;
    const char* s = text->data();
    return std::from_chars(s, s + slash, magazine).ec == std::errc() &&
           std::from_chars(s + slash + 3, s + text->size(), reserve).ec == std::errc();
}

}  // namespace

void HuntPilot::begin(std::string weapon) {
    *this = HuntPilot{};
    m_weapon = std::move(weapon);
    m_shots.weapon = m_weapon;
}

void HuntPilot::letGo(ww::VirtualInput& input) {
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
        input.setAxis(axis, 0.0f);
    for (const char* button : {"Fire", "Zoom", "Reload", "Jump"})
        input.setButton(button, false);
}

void HuntPilot::say(std::string what) {
    m_doing = std::move(what);
}

bool HuntPilot::look(ww::Engine& engine) {
    if (!m_hunter) {
        ww::SceneObject* hunter = ww::findWithTag("Player");
        if (!hunter)
            return false;
        m_hunter = *hunter;
        if (ww::SceneObject* camera = hunter->findChild("Head/ViewCamera"))
            m_camera = *camera;
        if (ww::SceneObject* firer = hunter->findChild("Head/ViewCamera/rayfirer"))
            if (auto* gun = firer->getComponent<raycastfire>())
                m_rayMask = gun->mask;
        if (ww::SceneObject* ways = ww::findObject("LevelPoints/WayPoints"))
            for (ww::Transform* w : ways->transform().children())
                m_wayPoints.push_back(w->position());
        m_visited.assign(m_wayPoints.size(), false);
    }
    if (!m_camera)
        return false;
    const ww::Transform& eye = m_camera->transform();
    m_view.feet = m_hunter->transform().position();
    m_view.eye = eye.position();
    m_view.forward = eye.forward();
    m_view.yaw = yawOf(m_view.forward);
    m_view.pitch = pitchOf(m_view.forward);
    m_view.dt = engine.time().deltaTime();
    m_clock += m_view.dt;
    return true;
}

void HuntPilot::perceive() {
    m_seen.clear();
    auto add = [this](ww::SceneObject& animal, Kind kind, float health) {
        const glm::vec3 aim = aimPoint(animal);
        const float distance = glm::distance(aim, m_view.eye);
        if (distance <= kHearing || kind == Kind::Protected)
            m_seen.push_back({&animal, kind, aim, distance, health});
    };
    for (ww::SceneObject* a : ww::findAllWithTag("Animal")) {
        const auto* ai = a->getComponent<SoldierAI>();
        add(*a, Kind::Huntable, ai ? ai->health : 1.0f);
    }
    for (ww::SceneObject* a : ww::findAllWithTag("InnocentAnimal"))
        add(*a, Kind::Protected, 1.0f);
    for (creeper* boar : ww::findObjectsOfType<creeper>())
        add(boar->sceneObject(), Kind::Boar, boar->hitpoints);
}

const HuntPilot::Sighting* HuntPilot::chooseQuarry() {
    const Sighting* best = nullptr;
    float bestScore = 1e9f;
    for (const Sighting& s : m_seen) {
        if (s.kind == Kind::Protected || (s.kind == Kind::Boar && s.distance > kBoarThreat))
            continue;
        // A boar at hand first; the quarry already chosen keeps its place unless another is much nearer.
        float score = s.distance;
        if (s.kind == Kind::Boar)
            score -= 1000.0f;
        if (m_quarry && s.animal == m_quarry.get())
            score *= 0.7f;
        if (score < bestScore) {
            bestScore = score;
            best = &s;
        }
    }
    m_quarry = best ? ww::Ref<ww::SceneObject>(*best->animal) : ww::Ref<ww::SceneObject>{};
    return best;
}

void HuntPilot::step(ww::Engine& engine) {
    ww::VirtualInput& input = engine.virtualInput();
    for (const char* button : m_tapped)
        input.setButton(button, false);
    m_tapped.clear();
    if (!look(engine) || m_view.dt <= 0.0f) {
        input.setAxis("Mouse X", 0.0f);
        input.setAxis("Mouse Y", 0.0f);
        return;
    }
    perceive();
    countShotsAndHits();
    watchHealth();
    if (m_clock < m_fleeUntil) {
        flee(input);
        return;
    }
    const Sighting* quarry = chooseQuarry();
    if (!quarry) {
        input.setButton("Fire", false);
        setZoom(input, false);
        maybeReload(input);
        explore(input);
        return;
    }
    const bool inRange = quarry->distance <= kShootingRange;
    const bool clear = inRange && clearShot(*quarry, kZoomedSpread);
    if (clear)
        m_clearAt = m_clock;
    // A line lost for a moment (a leg in the way, the view bobbing) keeps the hunter standing, aimed.
    // Wounded with the attacker at hand and no clean shot at it: break away, then turn and fight.
    if (m_clock - m_hurtAt < 0.1 && (!clear || quarry->distance < kAttackReach)) {
        m_fleeUntil = m_clock + kFleeSeconds;
        flee(input);
        return;
    }
    if (clear || (inRange && m_clock - m_clearAt < kLineLostGrace)) {
        engage(input, *quarry, clear);
        return;
    }
    input.setButton("Fire", false);
    m_onTargetSince = -1.0;
    // Out of range, or the line is blocked: walk closer; within range keep the zoom and look at it.
    setZoom(input, inRange);
    if (!inRange)
        maybeReload(input);
    if (quarry->distance < kKeepAway) {
        // Near, with the line blocked (a trunk, a protected animal): face it, back off and step aside.
        say(quarry->kind == Kind::Boar ? "backing away from a boar" : "backing away for a clear shot");
        turnTowards(input, quarry->aim);
        input.setAxis("Vertical", -0.8f);
        input.setAxis("Horizontal", m_sidestep);
        unstick(input, true);
        return;
    }
    say(quarry->kind == Kind::Boar ? "closing on a boar" : "stalking an animal");
    approach(input, quarry->animal->transform().position(), 2.0f, quarry->distance > kRunBeyond);
}

void HuntPilot::engage(ww::VirtualInput& input, const Sighting& quarry, bool clear) {
    say(quarry.kind == Kind::Boar ? "shooting a boar" : "shooting an animal");
    setZoom(input, true);
    turnTowards(input, quarry.aim);
    input.setAxis("Horizontal", 0.0f);
    input.setAxis("Vertical", quarry.distance < kTooClose ? -1.0f : 0.0f);
    const bool aimed = onTarget(quarry);
    if (aimed && m_onTargetSince < 0.0)
        m_onTargetSince = m_clock;
    if (!aimed)
        m_onTargetSince = -1.0;
    const bool settled = clear && m_zoomed && m_clock - m_zoomAt > kZoomSettle && m_onTargetSince >= 0.0 &&
                         m_clock - m_onTargetSince > 0.05;
    input.setButton("Fire", settled);
}

bool HuntPilot::onTarget(const Sighting& quarry) const {
    const glm::vec3 to = glm::normalize(quarry.aim - m_view.eye);
    const float error = std::acos(std::clamp(glm::dot(to, m_view.forward), -1.0f, 1.0f));
    // Within a third of the body's half-width seen from here.
    return error < std::atan(0.25f / std::max(quarry.distance, 1.0f));
}

bool HuntPilot::clearShot(const Sighting& quarry, float spread) const {
    const glm::vec3 ray = quarry.aim - m_view.eye;
    const float distance = glm::length(ray);
    if (distance < 1e-3f)
        return false;
    const auto hit = ww::Physics::raycast(m_view.eye, ray / distance, distance + 2.0f, m_rayMask);
    if (!hit || !belongsTo(hit->object(), *quarry.animal))
        return false;
    std::vector<glm::vec3> protectedAims;
    for (const Sighting& s : m_seen)
        if (s.kind == Kind::Protected)
            protectedAims.push_back(s.aim);
    return !protectedInLineOfFire(m_view.eye, quarry.aim, protectedAims, spread, kProtectedMargin,
                                  kPastQuarry);
}

void HuntPilot::flee(ww::VirtualInput& input) {
    say("breaking away");
    glm::vec3 away(0.0f);
    for (const Sighting& s : m_seen)
        if (s.kind != Kind::Protected && s.distance < kKeepAway)
            away += (m_view.feet - s.animal->transform().position()) / std::max(s.distance, 0.5f);
    if (glm::length(glm::vec2(away.x, away.z)) < 1e-3f)
        away = -m_view.forward;
    input.setButton("Fire", false);
    setZoom(input, false);
    turnTowards(input, m_view.eye + glm::vec3(away.x, 0.0f, away.z));
    const float error = std::abs(wrapDegrees(yawOf(away) - m_view.yaw));
    // Backing off while the turn comes round, then running.
    input.setAxis("Vertical", error < 60.0f ? 1.0f : -1.0f);
    input.setAxis("Horizontal", 0.0f);
    unstick(input, true);
}

void HuntPilot::approach(ww::VirtualInput& input, glm::vec3 goal, float stopAt, bool mayRun) {
    auto* nav = ww::Engine::current().scenes().activeScene().findService<ww::NavMesh>();
    if (nav && (m_pathAt < 0.0 || m_clock - m_pathAt > 0.6 || glm::distance(goal, m_pathGoal) > 3.0f)) {
        m_path.clear();
        if (nav->findPath(m_view.feet, goal, m_path) == ww::NavMesh::PathStatus::None)
            m_path = {goal};
        m_pathGoal = goal;
        m_pathAt = m_clock;
    }
    while (m_path.size() > 1 && flatDistance(m_path.front(), m_view.feet) < 1.2f)
        m_path.erase(m_path.begin());
    const glm::vec3 next = m_path.empty() ? goal : m_path.front();
    const bool arrived = flatDistance(goal, m_view.feet) < stopAt;
    glm::vec3 lookAt = next;
    lookAt.y = m_view.eye.y;
    turnTowards(input, lookAt);
    const float error = std::abs(wrapDegrees(yawOf(next - m_view.feet) - m_view.yaw));
    float forward = arrived ? 0.0f : error < 35.0f ? (mayRun ? 1.0f : 0.8f) : error < 80.0f ? 0.3f : 0.0f;
    input.setAxis("Vertical", forward);
    input.setAxis("Horizontal", 0.0f);
    unstick(input, forward > 0.25f);
}

void HuntPilot::explore(ww::VirtualInput& input) {
    if (m_wayPoints.empty()) {
        say("looking round");
        input.setAxis("Vertical", 0.0f);
        input.setAxis("Mouse X", 40.0f);
        return;
    }
    if (std::find(m_visited.begin(), m_visited.end(), false) == m_visited.end())
        m_visited.assign(m_wayPoints.size(), false);
    size_t nearest = 0;
    float best = 1e9f;
    for (size_t i = 0; i < m_wayPoints.size(); ++i) {
        const float d = flatDistance(m_wayPoints[i], m_view.feet);
        if (!m_visited[i] && d < best) {
            best = d;
            nearest = i;
        }
    }
    if (best < 4.0f)
        m_visited[nearest] = true;
    say("walking the trails");
    approach(input, m_wayPoints[nearest], 3.0f, true);
}

void HuntPilot::turnTowards(ww::VirtualInput& input, glm::vec3 point) {
    const glm::vec3 to = point - m_view.eye;
    const float yawError = wrapDegrees(yawOf(to) - m_view.yaw);
    const float pitchError = pitchOf(to) - m_view.pitch;
    const float perUnit = kDegreesPerUnit * ComfortSettings::lookSensitivity() * m_view.dt;
    const float fastest = kFastestTurn * m_view.dt;
    const float invert = ComfortSettings::invertLook() ? -1.0f : 1.0f;
    // Our yaw grows to the left while "Mouse X" turns to the right.
    input.setAxis("Mouse X", -std::clamp(yawError * kTurnGain, -fastest, fastest) / perUnit);
    input.setAxis("Mouse Y", invert * std::clamp(pitchError * kTurnGain, -fastest, fastest) / perUnit);
}

void HuntPilot::setZoom(ww::VirtualInput& input, bool wanted) {
    if (wanted == m_zoomed || m_clock - m_zoomAt < kZoomSettle)
        return;
    input.setButton("Zoom", true);
    m_tapped.push_back("Zoom");
    m_zoomed = wanted;
    m_zoomAt = m_clock;
}

void HuntPilot::maybeReload(ww::VirtualInput& input) {
    if (m_magazine < 0 || m_magazine >= m_fullMagazine || m_reserve <= 0 || m_clock - m_reloadAt < 3.0)
        return;
    input.setButton("Reload", true);
    m_tapped.push_back("Reload");
    m_reloadAt = m_clock;
}

void HuntPilot::countShotsAndHits() {
    int magazine = 0, reserve = 0;
    if (readAmmo(magazine, reserve)) {
        // A magazine that drops with the reserve unchanged went out of the barrel.
        if (m_magazine >= 0 && magazine < m_magazine && reserve == m_reserve) {
            m_shots.fired += m_magazine - magazine;
            m_lastShotAt = m_clock;
        }
        m_fullMagazine = std::max(m_fullMagazine, magazine);
        m_magazine = magazine;
        m_reserve = reserve;
    }
    // A hit shows as a quarry's health going down, or the quarry falling, just after a shot.
    std::vector<std::pair<ww::Ref<ww::SceneObject>, float>> now;
    for (const Sighting& s : m_seen)
        if (s.kind != Kind::Protected)
            now.emplace_back(ww::Ref<ww::SceneObject>(*s.animal), s.health);
    bool hit = false;
    for (const auto& tracked : m_tracked) {
        // A plain reference, not a structured binding: clang before 16 cannot capture a binding in a lambda.
        const ww::Ref<ww::SceneObject>& animal = tracked.first;
        auto it = std::find_if(now.begin(), now.end(), [&](const auto& n) { return n.first == animal; });
        if (it == now.end() ? !animal : it->second < tracked.second)
            hit = true;
    }
    if (hit && m_clock - m_lastShotAt < 0.5)
        m_shots.hits += 1;
    m_tracked = std::move(now);
}

void HuntPilot::watchHealth() {
    ww::SceneObject* bar = ww::findObject("Canvas/HUD/Health/Bar/Fill");
    const auto* image = bar ? bar->getComponent<ww::Image>() : nullptr;
    if (!image)
        return;
    const float health = image->fillAmount() * 1000.0f;
    if (m_health >= 0.0f && health < m_health) {
        m_damage += m_health - health;
        m_hurtAt = m_clock;
        // Tell of every quarter of the health lost, so a level lost to wounds says what wounded it.
        if (int(health / 250.0f) < int(m_health / 250.0f))
            ww::Log::info("autoplay: hurt, {:.0f} hit points left; {}", std::max(health, 0.0f), nearest());
    }
    m_health = health;
}

std::string HuntPilot::nearest() const {
    const Sighting* closest = nullptr;
    for (const Sighting& s : m_seen)
        if (!closest || s.distance < closest->distance)
            closest = &s;
    if (!closest)
        return "nothing near";
    const char* kind = closest->kind == Kind::Boar       ? "a boar"
                       : closest->kind == Kind::Huntable ? "a huntable "
                                                         : "a protected ";
    return fmt::format("nearest: {}{} {:.1f} m away{}", kind,
                       closest->kind == Kind::Boar ? "" : closest->animal->name(), closest->distance,
                       closest->animal == m_quarry.get() ? " (the quarry)" : "");
}

void HuntPilot::unstick(ww::VirtualInput& input, bool pushing) {
    if (m_clock < m_sidestepUntil) {
        input.setAxis("Horizontal", m_sidestep);
        return;
    }
    if (m_clock < m_checkAt)
        return;
    if (pushing && flatDistance(m_checkedAt, m_view.feet) < kStuckDistance) {
        // Blocked: hop, step aside for a moment and ask for the way again.
        input.setButton("Jump", true);
        m_tapped.push_back("Jump");
        m_sidestep = -m_sidestep;
        m_sidestepUntil = m_clock + 0.8;
        m_pathAt = -1.0;
    }
    m_checkedAt = m_view.feet;
    m_checkAt = m_clock + kStuckCheck;
}
