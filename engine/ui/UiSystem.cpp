// Pointer routing: each pointer (the mouse, every finger, script presses) is followed on its own from the
// press to the release. The press goes to the interactive widget nearest above the topmost hit graphic;
// if that widget does not drag and the pointer moves past the threshold, the press is cancelled there and
// handed to the nearest dragging widget above it (a carousel behind its card buttons).
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace ww {
namespace {

// The mouse and script presses use negative ids; routeTouches skips a touch carrying either, so a
// finger can never take over their records.
constexpr long kMouseId = -1;

// Returns the first enabled handler that is not being destroyed, and does not ask acceptsPointer:
// pressTargetOf needs to see a handler that refuses input so that it can block the press.
PointerHandler* handlerOn(const SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && !c->isDestroying())
            return h;
    return nullptr;
}

Component* asComponent(PointerHandler* h) {
    return dynamic_cast<Component*>(h);
}

bool catchesPointer(const SceneObject& object) {
    if (handlerOn(object))
        return true;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
            return true;
    return false;
}

// Turns a stored reference back into a handler at each event, because the widget may have been
// disabled or lost since the press. The result is then null and callers skip the event.
PointerHandler* handlerOf(const Ref<Component>& ref) {
    Component* c = ref.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// Tests the widget's own rectangle and not its clip, unlike hitTest. A widget without a
// RectTransform counts as outside.
bool insideOf(const Ref<Component>& ref, glm::vec2 p) {
    const RectTransform* rt = ref ? ref->getComponent<RectTransform>() : nullptr;
    return rt && rt->rect().contains(p);
}

}  // namespace

// Repeated calls return the running system, so an engine gets one UI system through here.
UiSystem& startUi(Engine& engine) {
    if (UiSystem* running = UiSystem::find(engine))
        return *running;
    return engine.addSystem<UiSystem>(engine);
}

UiSystem::UiSystem(Engine& engine) : m_engine(engine) {}

UiSystem::~UiSystem() {
    // The overlay callback captures this, so it must be gone before the system is. The renderer is
    // looked up again because it may no longer exist.
    if (m_overlayId >= 0)
        if (Renderer* r = Renderer::find(m_engine))
            r->removeOverlay(m_overlayId);
}

UiSystem* UiSystem::find(Engine& engine) {
    return engine.system<UiSystem>();
}

void UiSystem::runPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    // Here rather than in the draw phase, so the renderer (which draws before this system's draw phase)
    // has the overlay from the very first frame.
    ensureOverlay();
    // The order matters: routing hit-tests the nodes that layout fills, and widgets that went
    // inactive are cancelled before new input could reach them.
    layout();
    dropLostTargets();
    routeInput();
    routeTouches();
}

void UiSystem::setWindowSize(std::optional<glm::vec2> size) {
    m_sizeOverride = size;
}

void UiSystem::updateWindowSize() {
    if (m_sizeOverride) {
        m_windowSize = *m_sizeOverride;
    } else if (const Renderer* r = Renderer::find(m_engine)) {
        m_windowSize = glm::vec2(r->drawableSize());
    } else {
        m_windowSize = {1280.0f, 720.0f};
    }
    // At least one pixel each way keeps the scale above zero, even for a window of size 0.
    m_windowSize = glm::max(m_windowSize, glm::vec2(1.0f));
    // The smaller ratio makes the 1280x720 reference area fit both ways: 1920x1080 gives min(1.5,
    // 1.5) = 1.5, and 1024x768 gives min(0.8, 1.07) = 0.8.
    m_scale = std::min(m_windowSize.x / 1280.0f, m_windowSize.y / 720.0f);
}

void UiSystem::layout() {
    updateWindowSize();
    UiLayout::build(m_engine, m_windowSize, m_scale, m_nodes, m_graphics);
}

SceneObject* UiSystem::hitTest(glm::vec2 point) const {
    // Nodes are in drawing order, so walking backwards meets the topmost first. A point must lie
    // in both the rectangle and the clip, so the hidden part of a clipped widget takes no press.
    for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it) {
        if (!it->rect || !it->rect->rect().contains(point) || !it->clip.contains(point))
            continue;
        // Activity is checked again because the object may have been switched off since the layout
        // that made the node.
        if (it->object->activeInHierarchy() && catchesPointer(*it->object))
            return it->object;
    }
    return nullptr;
}

// The walk ends at the first handler found, even one that refuses input: a disabled button blocks
// the press and does not let it through to its parent.
PointerHandler* UiSystem::pressTargetOf(SceneObject* hit) const {
    for (SceneObject* o = hit; o; o = o->parent())
        if (PointerHandler* h = handlerOn(*o))
            return h->acceptsPointer() ? h : nullptr;
    return nullptr;
}

// Unlike pressTargetOf, this passes over handlers that do not drag or do not accept input and
// keeps climbing, so a carousel is found behind a disabled card.
PointerHandler* UiSystem::dragTargetOf(SceneObject* hit) const {
    for (SceneObject* o = hit; o; o = o->parent())
        if (PointerHandler* h = handlerOn(*o); h && h->handlesDrag() && h->acceptsPointer())
            return h;
    return nullptr;
}

// The result points into m_pointers, so adding or erasing a record invalidates it.
UiSystem::Pointer* UiSystem::pointer(long id) {
    auto it =
        std::find_if(m_pointers.begin(), m_pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == m_pointers.end() ? nullptr : &*it;
}

void UiSystem::pointerDown(long id, glm::vec2 position) {
    // A second press with an id still held first ends the earlier one, so an id never has two
    // records.
    if (pointer(id))
        pointerUp(id, position);
    // Objects may have been added or destroyed since the frame's layout.
    layout();
    SceneObject* hit = hitTest(position);
    PointerHandler* target = pressTargetOf(hit);
    PointerHandler* drag = dragTargetOf(hit);
    // When the pressed widget is itself the nearest dragging one, no candidate is kept and no
    // handover can happen.
    Pointer p{id, asComponent(target), drag != target ? asComponent(drag) : nullptr, position, position};
    // The record is kept even without a target: a drag candidate may still take over, and
    // routeTouches must know the finger so as not to press again next frame.
    m_pointers.push_back(p);
    if (target)
        target->onPointerDown({id, position, position, {0.0f, 0.0f}, true});
}

void UiSystem::pointerMove(long id, glm::vec2 position) {
    Pointer* p = pointer(id);
    if (!p || position == p->lastPosition)
        return;
    const glm::vec2 delta = position - p->lastPosition;
    p->lastPosition = position;
    // Distance is measured from the press and not from the last move, so slow drags add up. At
    // scale 1.5 the threshold is 12 * 1.5 = 18 window pixels.
    if (PointerHandler* candidate = handlerOf(p->dragCandidate);
        candidate && glm::length(position - p->pressPosition) > kDragThreshold * m_scale) {
        if (PointerHandler* old = handlerOf(p->target))
            old->onPointerCancel();
        p->target = p->dragCandidate;
        // Clearing the candidate limits a press to one handover; later moves go to the new target
        // by the ordinary path below.
        p->dragCandidate.reset();
        // The new target sees a press at the original point, then the whole travel as one delta. A
        // press at x = 100 that has reached x = 120 gives a first drag of 20, so the content
        // catches up with the finger.
        candidate->onPointerDown({id, p->pressPosition, p->pressPosition, {0.0f, 0.0f}, true});
        candidate->onPointerDrag(
            {id, position, p->pressPosition, position - p->pressPosition, insideOf(p->target, position)});
        return;
    }
    if (PointerHandler* h = handlerOf(p->target); h && h->handlesDrag())
        h->onPointerDrag({id, position, p->pressPosition, delta, insideOf(p->target, position)});
}

void UiSystem::pointerUp(long id, glm::vec2 position) {
    Pointer* p = pointer(id);
    if (!p)
        return;
    // The release position is first played as a move, so a jump between the last move and the
    // release can still drag or cross the threshold.
    pointerMove(id, position);
    p = pointer(id);
    // The record is copied and erased before the callback, so the handler runs with this id
    // already free.
    const Pointer ended = *p;
    std::erase_if(m_pointers, [id](const Pointer& q) { return q.id == id; });
    if (PointerHandler* h = handlerOf(ended.target))
        h->onPointerUp({id, position, ended.pressPosition, {0.0f, 0.0f}, insideOf(ended.target, position)});
}

void UiSystem::press(glm::vec2 position) {
    pointerDown(kScriptPointerId, position);
    pointerUp(kScriptPointerId, position);
}

void UiSystem::scroll(glm::vec2 position, float notches) {
    layout();
    // Climbs until a handler's onScroll returns true; one that returns false lets its ancestors
    // try.
    for (SceneObject* o = hitTest(position); o; o = o->parent())
        if (PointerHandler* h = handlerOn(*o); h && h->acceptsPointer() && h->onScroll(notches))
            return;
}

void UiSystem::dropLostTargets() {
    for (Pointer& p : m_pointers) {
        Component* c = p.target.get();
        if (c && !c->isActiveAndEnabled()) {
            if (auto* h = dynamic_cast<PointerHandler*>(c))
                h->onPointerCancel();
            // Only the target is cleared. The record stays until release, so a finger still down
            // is not taken for a new press on whatever lies beneath.
            p.target.reset();
        }
    }
}

void UiSystem::routeInput() {
    const Input& in = m_engine.input();
    const glm::vec2 pos = in.pointerPosition();
    // A captured mouse turns the view; its hidden pointer must not press widgets (fingers still do).
    if (m_engine.virtualInput().pointerCaptured()) {
        // A button held when capture begins is released once here, so its widget is not left
        // pressed while the mouse turns the view.
        if (m_mouseHeld)
            pointerUp(kMouseId, pos);
        m_mouseHeld = false;
        return;
    }
    if (in.wheel() != 0.0f)
        scroll(pos, in.wheel());
    // Level-based, so a state set between frames counts; the edges catch a click inside one frame.
    if (!m_mouseHeld && (in.pointerHeld() || in.pointerDown())) {
        pointerDown(kMouseId, pos);
        m_mouseHeld = true;
    }
    if (!m_mouseHeld)
        return;
    // A click within one frame passes the press above and is released here at once. If the button
    // went up and down again in that frame, it is released now and pressed anew next frame, when
    // it is still held.
    if (!in.pointerHeld() || in.pointerUp()) {
        pointerUp(kMouseId, pos);
        m_mouseHeld = false;
    } else {
        pointerMove(kMouseId, pos);
    }
}

void UiSystem::routeTouches() {
    const auto& touches = m_engine.input().touches();
    for (const Touch& t : touches) {
        if (t.id == kMouseId || t.id == kScriptPointerId)
            continue;
        // Taken before pointerDown adds a record, so a new finger is only pressed this frame and
        // its moves start with the next.
        const bool known = pointer(t.id) != nullptr;
        if (!known && t.phase != Touch::Phase::Ended)
            pointerDown(t.id, t.position);
        if (known && t.phase == Touch::Phase::Ended) {
            pointerUp(t.id, t.position);
        } else if (known) {
            pointerMove(t.id, t.position);
        }
    }
    // Fingers that vanished without an end event (the window lost them) are released where they were.
    std::vector<Pointer> lost;
    // Collected first and released afterwards, because pointerUp erases from m_pointers and would
    // break this loop.
    for (const Pointer& p : m_pointers) {
        if (p.id == kMouseId || p.id == kScriptPointerId)
            continue;
        if (std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == p.id; }))
            lost.push_back(p);
    }
    for (const Pointer& p : lost)
        pointerUp(p.id, p.lastPosition);
}

UiPainter& UiSystem::paint() {
    // Made on first use, so input and layout alone need no painter. Without a renderer it gets a
    // null GLSL version.
    if (!m_painter) {
        const Renderer* r = Renderer::find(m_engine);
        m_painter = std::make_unique<UiPainter>(r ? r->glslVersion() : nullptr);
    }
    // Laid out again because widgets may have changed since the input phase.
    layout();
    m_painter->build(m_nodes, m_graphics, m_windowSize, m_scale,
                     float(m_engine.time().realtimeSinceStartup()), m_engine.device().busyIndicatorShown());
    return *m_painter;
}

void UiSystem::ensureOverlay() {
    // A negative id means not registered yet. As runPhase calls this each frame, a renderer that
    // appears later is still picked up.
    if (m_overlayId >= 0)
        return;
    Renderer* r = Renderer::find(m_engine);
    if (!r)
        return;
    m_overlayId = r->addOverlay(0, [this] { paint().render(); });
}

}  // namespace ww
