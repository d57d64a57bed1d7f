#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ww {
class AnimationPlayer;
class NavAgent;
class SceneObject;
struct Template;
}  // namespace ww

/// A ground bird (a pheasant, a grouse): idles or walks a loop of way points on the navigation mesh and,
/// when alerted, flies off to a fixed escape point. A two-shot bird survives its first shot and flushes.
/// It moves with the NavAgent of its object and plays the clips of an AnimationPlayer on it or below it.
class BirdAIScript : public ww::Component {
public:
    /// What the bird is doing; only Death(), ActivateRun() and the scene's starting value change it.
    enum class AnimState { Idle = 0, walk = 1, Alert = 2, run = 3 };
    /// How many shots kill the bird.
    enum class DeadState { OneShot = 0, TwoShot = 1 };

    DeadState deadState = DeadState::OneShot;
    AnimState Anim = AnimState::Idle;
    /// Whether the Alert and run states act; a bird that cannot fly carries on as it was.
    bool CanFly = true;
    /// Where the bird flies off to when flushed.
    ww::Ref<ww::SceneObject> RunPoint;
    /// Parent whose descendants are the walk way points. [Limit: at least one child]
    ww::Ref<ww::SceneObject> WayPointContainer;
    std::string AnimationIdle = "idle3";
    std::string AnimationWalk = "walk";
    /// The glide clip: the bird carries it, the behaviour never plays it.
    std::string AnimationGlide = "glide";
    /// The flight clip, played at 0.7 of its pace.
    std::string AnimationFly = "fly";
    /// The container and all its descendants in hierarchy order; entry 0 (the container) is never walked to.
    std::vector<ww::Ref<ww::SceneObject>> waypoint;
    int waypointIndex = 1;
    /// Agent speed while walking, metres per second.
    float WalkSpeed = 2.0f;
    /// Agent speed while flying off, metres per second.
    float RunSpeed = 7.0f;
    /// Distance to the current way point or escape point, metres, as last measured.
    float distance = 0.0f;
    /// What a killed bird leaves where it was (its dead body), raised as high as the flight clip carries
    /// its "Body" part, so a bird shot in its flush falls from the air; null leaves nothing.
    const ww::Template* deadBody = nullptr;

    /// A shot. A two-shot bird flushes instead (run or Alert, even odds) and can be killed 2 s later; a
    /// one-shot bird is destroyed at once, leaving `deadBody`.
    void Death();
    /// Starts the flight to RunPoint.
    void ActivateRun();
    /// Makes the next shot kill.
    void OneShotInvoke();
    /// The hit handler: any damage from a bullet, arrow or blast is a shot.
    void Damage(float amount);

    /// Takes the agent and the clip player and gathers the way points.
    void onStart() override;
    void onUpdate() override;
    const ww::OperationTable* operations() const override;

private:
    void walk();
    void alert();
    void run();
    void fadeTo(const std::string& clip);
    /// How far above its resting height the bird's "Body" part is carried (by the flight clip), metres.
    float flightHeight() const;

    ww::Ref<ww::NavAgent> m_agent;
    ww::Ref<ww::AnimationPlayer> m_anim;
    /// The "Body" part's height over the bird's feet when it starts, on the ground.
    float m_bodyHeight = 0.0f;
};
