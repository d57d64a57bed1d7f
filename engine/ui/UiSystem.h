#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/FramePhase.h"
#include "engine/ui/UiNode.h"

namespace ww {

class Component;
class Engine;
class Graphic;
class PointerHandler;
class SceneObject;
class UiPainter;

/// The UI's part of the frame. In the input phase it lays out every active canvas at the window size
/// (1280x720 headless) and routes the mouse and each finger to the topmost interactive widget under it;
/// several pointers are followed at once (joystick and look pad together). The mouse is left out while
/// `VirtualInput::pointerCaptured()` (it turns the view then). When a renderer exists it draws
/// the widgets through a renderer overlay, with the busy spinner on top while the device shows it.
/// Made by `startUi`.
class UiSystem : public EngineSystem {
public:
    /// Pointer id of presses made by `press` and the automation helpers.
    static constexpr long kScriptPointerId = -2;
    /// How far (reference pixels) a press may move before a dragging widget above it takes it over.
    static constexpr float kDragThreshold = 12.0f;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    /// The engine's UI system, or null before `startUi`.
    static UiSystem* find(Engine& engine);

    void runPhase(FramePhase phase) override;

    /// Lays out every active widget now, at the window size (or the size set with `setWindowSize`).
    void layout();
    /// The laid-out widgets of the last layout, in drawing order.
    const std::vector<UiNode>& nodes() const { return m_nodes; }
    /// The graphics the nodes refer to (`UiNode::firstGraphic`).
    const std::vector<Graphic*>& graphics() const { return m_graphics; }
    /// Size the UI lays out at, in pixels, and its scale s = min(w / 1280, h / 720).
    glm::vec2 windowSize() const { return m_windowSize; }
    float scale() const { return m_scale; }
    /// Lays out at `size` from now on instead of the window's size (tests and benchmarks).
    void setWindowSize(std::optional<glm::vec2> size);

    /// The object of the topmost graphic or interactive widget at `point` (window pixels), or null, on the
    /// last layout (call `layout` first after changing widgets outside the frame).
    SceneObject* hitTest(glm::vec2 point) const;
    /// The interactive widget a press on `hit` goes to: the nearest one on it or above it; null when that
    /// one is not interactable (it blocks the press) or there is none.
    PointerHandler* pressTargetOf(SceneObject* hit) const;
    /// The dragging widget a press on `hit` is handed to once it moves: the nearest interactable one that
    /// drags, on it or above it; null when there is none.
    PointerHandler* dragTargetOf(SceneObject* hit) const;

    /// Pointer events in window pixels, as the input phase makes them from `Input`; also for tests. A press
    /// lays the widgets out again first, so it sees the tree as it is now.
    void pointerDown(long id, glm::vec2 position);
    void pointerMove(long id, glm::vec2 position);
    void pointerUp(long id, glm::vec2 position);
    /// Presses and releases at `position` at once, through the same routing as a real click.
    void press(glm::vec2 position);
    /// Turns the mouse wheel `notches` at `position`: the nearest interactable widget on the topmost graphic
    /// there, or above it, that takes scrolling gets it.
    void scroll(glm::vec2 position, float notches);

    /// The draw lists of the widgets at the current layout (made without a GL context when none exists);
    /// the renderer overlay calls this each frame. Returns the painter, for tests and benchmarks.
    UiPainter& paint();

private:
    struct Pointer {
        long id = 0;
        Ref<Component> target;         // the widget holding this pointer
        Ref<Component> dragCandidate;  // the dragging widget that takes over past the threshold
        glm::vec2 pressPosition{0.0f}, lastPosition{0.0f};
    };

    void updateWindowSize();
    void routeInput();
    void routeTouches();
    void dropLostTargets();
    Pointer* pointer(long id);
    void ensureOverlay();

    Engine& m_engine;
    std::optional<glm::vec2> m_sizeOverride;
    glm::vec2 m_windowSize{1280.0f, 720.0f};
    float m_scale = 1.0f;
    std::vector<UiNode> m_nodes;
    std::vector<Graphic*> m_graphics;
    std::vector<Pointer> m_pointers;
    bool m_mouseHeld = false;
    int m_overlayId = -1;
    std::unique_ptr<UiPainter> m_painter;
};

}  // namespace ww
