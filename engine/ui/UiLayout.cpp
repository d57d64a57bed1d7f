/*
 * Flattens the widget trees of the enabled outermost canvases into one list of nodes, parents
 * before children, which a painter can walk from front to back of the list. The walk carries two
 * rectangles down each tree: the laid-out one, stored on each RectTransform, and the drawn one,
 * which also takes in the scale of pressed widgets. Scales multiply on the way down and clips
 * shrink at each mask. Graphics go into a second list shared by all canvases, and a node refers to
 * its own by index and count.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ww {
namespace {

// Scales the rectangle while the point at fraction `pivot` stays put. With x from 0 to 100, pivot
// 0.5 and factor 0.9, the fixed point is 50 and the result runs from 5 to 95.
UiRect scaledAbout(const UiRect& r, glm::vec2 pivot, glm::vec2 factor) {
    const glm::vec2 p = r.at(pivot);
    return {p + (r.min - p) * factor, p + (r.max - p) * factor};
}

// The camera's rectangle counts y up from the window's bottom, while UiRect counts down from the
// top, so y is flipped. In a window 1080 high, y 0 with height 540 gives top 540 and bottom 1080.
// With no camera to be found, the canvas takes the whole window.
UiRect canvasRect(const Canvas& canvas, glm::vec2 windowSize) {
    if (canvas.renderMode == Canvas::RenderMode::CameraSpace) {
        const Camera* cam = canvas.camera ? canvas.camera.get() : Camera::main(Engine::of(canvas));
        if (cam) {
            const glm::ivec4 px = cam->pixelRect();
            const float top = windowSize.y - float(px.y + px.w);
            return {{float(px.x), top}, {float(px.x + px.z), top + float(px.w)}};
        }
    }
    return {{0.0f, 0.0f}, windowSize};
}

/// What a component is to the layout. dynamic_cast compares type names with strcmp on every miss, which
/// dominated the frame; the common widget types are recognised by the address of their type_info first
/// (one per type in this statically linked program), and only other components take the dynamic_cast path.
enum class Part { Rect, Graphic, Selectable, Mask, Other };

// An address match needs the exact type, so a class derived from Image or Button falls through to
// the casts and still gets its part.
Part partOf(Component& c) {
    const std::type_info& t = typeid(c);
    if (&t == &typeid(RectTransform))
        return Part::Rect;
    if (&t == &typeid(Image) || &t == &typeid(Text))
        return Part::Graphic;
    if (&t == &typeid(Button))
        return Part::Selectable;
    if (&t == &typeid(RectMask))
        return Part::Mask;
    if (dynamic_cast<Graphic*>(&c))
        return Part::Graphic;
    if (dynamic_cast<RectTransform*>(&c))
        return Part::Rect;
    if (dynamic_cast<Selectable*>(&c))
        return Part::Selectable;
    if (dynamic_cast<RectMask*>(&c))
        return Part::Mask;
    return Part::Other;
}

// Takes the first RectTransform that is not being destroyed, the same choice describe() makes, so
// the draw order is read from the rectangle that gets laid out.
RectTransform* rectOf(const SceneObject& object) {
    for (const auto& c : object.components())
        if (!c->isDestroying() && partOf(*c) == Part::Rect)
            return static_cast<RectTransform*>(c.get());
    return nullptr;
}

struct Walker {
    float scale;
    int canvas;
    std::vector<UiNode>& out;
    std::vector<Graphic*>& graphics;

    /// Finds the object's widget parts in one pass over its components; `masks` tells whether it has an
    /// enabled RectMask.
    UiNode describe(SceneObject& object, const UiRect& drawRect, bool& masks) {
        UiNode node;
        node.object = &object;
        node.drawRect = drawRect;
        node.canvas = canvas;
        // Children are visited only after describe() returns, so an object's graphics lie side by
        // side in the list. With 7 entries already there and 2 added, the node gets first 7 and
        // count 2.
        node.firstGraphic = int(graphics.size());
        for (const auto& c : object.components()) {
            if (c->isDestroying())
                continue;
            switch (partOf(*c)) {
                case Part::Graphic:
                    if (c->enabled())
                        graphics.push_back(static_cast<Graphic*>(c.get()));
                    break;
                case Part::Rect:
                    if (!node.rect)
                        node.rect = static_cast<RectTransform*>(c.get());
                    break;
                case Part::Selectable:
                    if (c->enabled() && !node.selectable)
                        node.selectable = static_cast<Selectable*>(c.get());
                    break;
                case Part::Mask:
                    masks = c->enabled();
                    break;
                case Part::Other:
                    break;
            }
        }
        node.graphicCount = int(graphics.size()) - node.firstGraphic;
        return node;
    }

    /// `inherited` and `inheritedDraw` are the products of the local (and, for drawing, pressed) scales
    /// above.
    void visit(SceneObject& object, const UiRect& parentRect, const UiRect& parentDraw, glm::vec2 inherited,
               glm::vec2 inheritedDraw, const UiRect& clip, bool isRoot) {
        // Returning before anything is listed drops the whole subtree, not just this object.
        if (!object.activeSelf() || object.isDestroying())
            return;
        bool masks = false;
        UiNode node = describe(object, parentDraw, masks);
        node.clip = clip;
        UiRect rect = parentRect;
        glm::vec2 own{1.0f};
        // A canvas root already has its final rectangle, so its RectTransform is neither computed
        // nor scaled. An object without one keeps its parent's rectangles and a scale of 1.
        if (node.rect && !isRoot) {
            const glm::vec3 ls = object.transform().localScale();
            own = {ls.x, ls.y};
            // The scale passed in leaves out the object's own, which is applied afterwards about
            // its pivot; including it here would count it twice.
            rect = scaledAbout(node.rect->computeRect(parentRect, scale * inherited), node.rect->pivot, own);
            node.drawRect =
                scaledAbout(node.rect->computeRect(parentDraw, scale * inheritedDraw), node.rect->pivot, own);
        }
        float pressed = 1.0f;
        if (const Selectable* b = object.getComponent<Selectable>())
            pressed = b->currentScale();
        if (pressed != 1.0f)
            node.drawRect = scaledAbout(node.drawRect, {0.5f, 0.5f}, glm::vec2(pressed));
        // Only the drawing scale takes in the press, so laid-out rectangles hold still while a
        // button shrinks. With UI scale 2, local scale 0.5 and press 0.9, children inherit 0.5 for
        // layout and 0.45 for drawing, and the node's scale is 0.9.
        const glm::vec2 childInherited = inherited * own;
        const glm::vec2 childDraw = inheritedDraw * own * pressed;
        // Text size and corners need a single number, so an uneven scale uses its smaller axis.
        node.scale = scale * std::min(childDraw.x, childDraw.y);
        if (node.rect)
            node.rect->setLaidOutRect(rect);
        out.push_back(node);
        const UiRect draw = node.drawRect;
        UiRect childClip = clip;
        // The mask narrows the clip for children only; the object's own node keeps the clip it was
        // given. It uses the laid-out rectangle, so a press does not move it. If the two areas do
        // not meet, min ends up beyond max and UiRect::contains() is false for every point.
        if (masks)
            childClip = {glm::max(clip.min, rect.min), glm::min(clip.max, rect.max)};
        for (SceneObject* child : orderedChildren(object))
            visit(*child, rect, draw, childInherited, childDraw, childClip, false);
    }

    // Children with equal draw order keep their sibling order, hence the stable sort: orders 0, 1,
    // 0, -1 for A, B, C, D give D, A, C, B. When all orders are 0 the sort is skipped.
    static std::vector<SceneObject*> orderedChildren(const SceneObject& object) {
        std::vector<std::pair<int, SceneObject*>> keyed;
        bool ordered = false;
        for (Transform* t : object.transform().children()) {
            const RectTransform* rt = rectOf(t->sceneObject());
            const int order = rt ? rt->drawOrder : 0;
            ordered = ordered || order != 0;
            keyed.emplace_back(order, &t->sceneObject());
        }
        if (ordered)
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<SceneObject*> children;
        children.reserve(keyed.size());
        for (const auto& k : keyed)
            children.push_back(k.second);
        return children;
    }
};

// Sorting order only counts between canvases of the same group: an overlay canvas with order -5
// still comes after a camera-space one with order 10.
bool drawnBefore(const Canvas* a, const Canvas* b) {
    const bool aOverlay = a->renderMode == Canvas::RenderMode::Overlay;
    const bool bOverlay = b->renderMode == Canvas::RenderMode::Overlay;
    if (aOverlay != bOverlay)
        return !aOverlay;
    return a->sortingOrder < b->sortingOrder;
}

}  // namespace

void UiLayout::build(Engine& engine, glm::vec2 windowSize, float scale, std::vector<UiNode>& out,
                     std::vector<Graphic*>& graphics) {
    out.clear();
    graphics.clear();
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::all(engine)) {
        // A canvas inside another canvas is laid out as part of its parent's tree.
        const SceneObject* parent = c->sceneObject().parent();
        // The search starts at the parent so that a canvas does not find itself.
        if (c->enabled() && !(parent && parent->getComponentInParent<Canvas>()))
            canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(), drawnBefore);
    for (size_t i = 0; i < canvases.size(); ++i) {
        const UiRect rect = canvasRect(*canvases[i], windowSize);
        // Node canvas indices are positions in this sorted list, and the canvas rectangle doubles
        // as the first clip.
        Walker{scale, int(i), out, graphics}.visit(canvases[i]->sceneObject(), rect, rect, glm::vec2(1.0f),
                                                   glm::vec2(1.0f), rect, true);
    }
}

}  // namespace ww
