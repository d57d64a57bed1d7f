/*
 * Adds script commands that stage a picture through one camera of their own, and that place or
 * switch objects. The view commands share one state object, kept alive by their handlers, which
 * holds that camera and the cameras it switched off. They set fields on the camera's component,
 * and its late update does the moving, so a new view shows once a later frame has run. Checkers
 * test the form of the arguments before the script starts; objects are looked up when the line
 * runs, since earlier lines may change which ones are there.
 */
#include "engine/automation/ViewCommands.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace ww {

namespace {

using Result = ScriptRunner::Result;

/// The level direction `degrees` round from the front (-Z) of `t` towards its right (+X).
glm::vec3 roundFrom(const Transform& t, float degrees) {
    glm::vec3 front = t.rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    // Dropping the vertical part keeps a tilted subject from raising or sinking the result. A
    // front pointing straight up or down leaves nothing to normalize, so world -Z stands in.
    front.y = 0.0f;
    front = glm::length(front) > 1e-4f ? glm::normalize(front) : glm::vec3(0.0f, 0.0f, -1.0f);
    // The front turned a quarter about the vertical: (0, 0, -1) gives (1, 0, 0), so 90 degrees
    // lies to the right and 180 behind.
    const glm::vec3 right{-front.z, 0.0f, front.x};
    const float a = glm::radians(degrees);
    return front * std::cos(a) + right * std::sin(a);
}

/// The script's camera: placed after the frame's animation, so it frames where its subject stands now.
class ScriptView : public Component {
public:
    Ref<SceneObject> subject;
    float distance = 4.0f, height = 1.5f, angle = 30.0f;
    glm::vec3 from{0.0f}, at{0.0f};

    void onLateUpdate() override {
        // Without a subject the view is fixed; `view-from` and `view-hold` clear it to get this
        // branch.
        if (!subject) {
            transform().setPosition(from);
            transform().lookAt(at);
            return;
        }
        // With distance 4 and height 1.5, the eye is 1.5 above the origin and the aim is min(1.5,
        // 1.1) * 0.6 = 0.66 above it.
        const Transform& t = subject->transform();
        const glm::vec3 origin = t.position();
        const glm::vec3 round = roundFrom(t, angle);
        transform().setPosition(origin + round * distance + glm::vec3(0.0f, height, 0.0f));
        // Aim a little below the eye, at the middle of a standing animal.
        transform().lookAt(origin + glm::vec3(0.0f, std::min(height, 0.5f + 0.15f * distance) * 0.6f, 0.0f));
    }
};

/// WHO as an object: a path, or NAME#N the Nth live object named NAME across the loaded scenes.
SceneObject* findWho(std::string_view who) {
    const size_t hash = who.rfind('#');
    if (hash == std::string_view::npos)
        return findObject(who);
    const auto n = ScriptRunner::number(who.substr(hash + 1));
    if (!n || *n < 1)
        return nullptr;
    const std::string_view name = who.substr(0, hash);
    // Counts down through the matches: Stag#2 goes from 2 to 0 at the second live Stag. The
    // decrement stands last in the condition so that other names and inactive objects are not
    // counted; switching one off therefore moves the later numbers down by one.
    int left = int(*n);
    for (Scene* scene : Engine::current().scenes().loadedScenes())
        for (const auto& o : scene->objects())
            if (o->name() == name && o->activeInHierarchy() && --left == 0)
                return o.get();
    return nullptr;
}

/// The view in force and the cameras it stood aside.
struct ViewState {
    Ref<SceneObject> camera;
    std::vector<Ref<Camera>> asides;

    // Does nothing when no view is in force. Clearing the reference makes the next `on` build a
    // new camera.
    void off() {
        for (Ref<Camera>& c : asides)
            if (c)
                c->setEnabled(true);
        asides.clear();
        if (camera)
            destroy(*camera);
        camera.reset();
    }

    ScriptView& on(Engine& engine) {
        // Only the call that builds the camera switches the others off; later views reuse it. The
        // loop must run before the new camera exists, or that one would be listed and switched off
        // too.
        if (!camera) {
            for (Camera* c : Camera::allCameras(engine)) {
                c->setEnabled(false);
                asides.emplace_back(c);
            }
            SceneObject& o = engine.scenes().activeScene().createObject("ScriptView");
            o.setTag("MainCamera");
            Camera& cam = o.addComponent<Camera>();
            cam.fieldOfView = 50.0f;
            cam.nearClip = 0.05f;
            o.addComponent<ScriptView>();
            camera = o;
        }
        return *camera->getComponent<ScriptView>();
    }
};

// Reads exactly `count` numbers or gives nothing. For six, the word "at" may follow the third, so
// "0 2 5 at 0 1 0" and "0 2 5 0 1 0" read alike.
std::optional<std::vector<double>> numbers(std::string_view text, size_t count) {
    std::vector<double> out;
    while (!text.empty()) {
        const auto [word, rest] = ScriptRunner::firstWord(text);
        if (word == "at" && out.size() == 3 && count == 6) {
            text = rest;
            continue;
        }
        const auto n = ScriptRunner::number(word);
        if (!n)
            return std::nullopt;
        out.push_back(*n);
        text = rest;
    }
    if (out.size() != count)
        return std::nullopt;
    return out;
}

}  // namespace

// The handlers keep a reference to the engine, so it must outlive the runner's commands.
void addViewCommands(ScriptRunner& runner) {
    auto state = std::make_shared<ViewState>();
    Engine& engine = runner.engine();
    runner.addCommand(
        "view",
        [state, &engine](std::string_view args) -> Result {
            const auto [who, rest] = ScriptRunner::firstWord(args);
            // Looked up before `on`, so an unknown subject leaves the game's cameras as they were.
            SceneObject* subject = findWho(who);
            if (!subject)
                return "no live object " + std::string(who) + " to view";
            // The checker has already accepted these three numbers, so the result can be
            // dereferenced.
            const auto v = *numbers(rest, 3);
            ScriptView& view = state->on(engine);
            view.subject = subject;
            view.distance = float(v[0]);
            view.height = float(v[1]);
            view.angle = float(v[2]);
            return std::nullopt;
        },
        [](std::string_view args) -> Result {
            if (numbers(ScriptRunner::firstWord(args).second, 3))
                return std::nullopt;
            return std::string("view needs WHO DIST HEIGHT ANGLE, like: view Stag#1 4 1.5 30");
        });
    runner.addCommand(
        "view-from",
        [state, &engine](std::string_view args) -> Result {
            const auto v = *numbers(args, 6);
            ScriptView& view = state->on(engine);
            // A subject left by an earlier `view` would win over the fixed points.
            view.subject.reset();
            view.from = {float(v[0]), float(v[1]), float(v[2])};
            view.at = {float(v[3]), float(v[4]), float(v[5])};
            return std::nullopt;
        },
        [](std::string_view args) -> Result {
            if (numbers(args, 6))
                return std::nullopt;
            return std::string("view-from needs X Y Z at X Y Z, like: view-from 0 2 5 at 0 1 0");
        });
    runner.addCommand("view-hold", [state](std::string_view) -> Result {
        if (!state->camera)
            return std::string("no view to hold; start one with view or view-from");
        ScriptView& view = *state->camera->getComponent<ScriptView>();
        // Takes the pose from the last late update, so a frame has to run between `view` and this
        // line. Aiming at a point straight ahead keeps the direction; a view already fixed stays
        // as it is.
        if (view.subject) {
            view.from = view.transform().position();
            view.at = view.transform().position() + view.transform().forward();
            view.subject.reset();
        }
        return std::nullopt;
    });
    runner.addCommand("view-off", [state](std::string_view) -> Result {
        state->off();
        return std::nullopt;
    });
    runner.addCommand(
        "place",
        [](std::string_view args) -> Result {
            const auto [who, rest] = ScriptRunner::firstWord(args);
            const auto [near, tail] = ScriptRunner::firstWord(rest);
            const auto [other, numbersText] = ScriptRunner::firstWord(tail);
            SceneObject* o = findWho(who);
            SceneObject* to = findWho(other);
            if (!o || !to)
                return "no live object " + std::string(o ? other : who) + " to place by";
            // Three numbers include HEIGHT and two leave it at 0; the checker made sure that one
            // form fits.
            const auto v = numbers(numbersText, 3) ? *numbers(numbersText, 3) : *numbers(numbersText, 2);
            const Transform& t = to->transform();
            const glm::vec3 round = roundFrom(t, float(v[1]));
            // On the ground there (layer 0: terrain, rocks and trunks), else level with the other's feet.
            glm::vec3 p = t.position() + round * float(v[0]);
            // The ray starts 40 above the other's level and is 80 long, so it finds ground up to
            // 40 higher or lower.
            const auto ground = Physics::raycast(p + glm::vec3(0.0f, 40.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 80.0f,
                                                 LayerMask::of(0));
            if (ground)
                p.y = ground->point.y;
            // HEIGHT lifts it off the ground (a drop to take fall damage from).
            const float height = v.size() > 2 ? float(v[2]) : 0.0f;
            o->transform().setPosition(p + glm::vec3(0.0f, 0.05f + height, 0.0f));
            // Turned about the vertical to face the other.
            const glm::vec3 facing = t.position() - p;
            // Front is -Z, hence the negated parts. Placed 12 in front of an unturned object at
            // the origin, `facing` is (0, 0, 12) on level ground and the yaw is half a turn.
            o->transform().setEulerAngles({0.0f, glm::degrees(std::atan2(-facing.x, -facing.z)), 0.0f});
            return std::nullopt;
        },
        [](std::string_view args) -> Result {
            const auto [who, rest] = ScriptRunner::firstWord(args);
            const auto [near, tail] = ScriptRunner::firstWord(rest);
            const auto numbersText = ScriptRunner::firstWord(tail).second;
            if (near == "near" && (numbers(numbersText, 2) || numbers(numbersText, 3)))
                return std::nullopt;
            return std::string(
                "place needs WHO near WHO DIST ANGLE [HEIGHT], like: place Player near Stag#1 12 0");
        });
    runner.addCommand(
        "set-active",
        [](std::string_view args) -> Result {
            // Splitting at the last word lets the path contain blanks, which the first-word split
            // in `view` and `place` does not.
            const auto [who, value] = ScriptRunner::lastWord(args);
            SceneObject* o = findWho(who);
            if (!o)
                return "no object " + std::string(who);
            o->setActive(value == "true");
            return std::nullopt;
        },
        [](std::string_view args) -> Result {
            const auto value = ScriptRunner::lastWord(args).second;
            if (value == "true" || value == "false")
                return std::nullopt;
            return std::string("set-active needs PATH true|false, like: set-active Canvas/HUD false");
        });
}

}  // namespace ww
