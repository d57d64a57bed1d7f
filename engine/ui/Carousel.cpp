/*
 * Keeps a row of cards around a fractional position and moves that position towards a target card.
 * Drags write the position directly; the end of a drag, keys and the wheel set the target, and
 * `onUpdate` glides there. Each change of position is followed by `apply`, which places the cards
 * and reports a new centre to cards and listeners. The card list is read from the children on each
 * use, but `start` has to run again to renumber the cards.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ww {
namespace {

// How far past the first and last card the row may be pulled, in cards.
constexpr float kOverscroll = 0.35f;
// Seconds of flick velocity carried into the resting card when the row is let go.
constexpr float kFlickCarry = 0.12f;

float uiScale() {
    const UiSystem* ui = UiSystem::find(Engine::current());
    return ui ? ui->scale() : 1.0f;
}

double now() {
    return Engine::current().time().realtimeSinceStartup();
}

}  // namespace

// Children without a RectTransform are left out here, so the other methods use that component
// without a null check.
std::vector<SceneObject*> Carousel::cards() const {
    std::vector<SceneObject*> out;
    for (Transform* t : sceneObject().transform().children()) {
        SceneObject& o = t->sceneObject();
        if (o.activeSelf() && !o.isDestroying() && o.getComponent<RectTransform>())
            out.push_back(&o);
    }
    return out;
}

int Carousel::itemCount() const {
    return int(cards().size());
}

SceneObject* Carousel::item(int index) const {
    const auto all = cards();
    return index >= 0 && index < int(all.size()) ? all[size_t(index)] : nullptr;
}

void Carousel::addCentreListener(std::function<void(int)> listener) {
    m_listeners.push_back(std::move(listener));
}

void Carousel::start() {
    const auto all = cards();
    for (size_t i = 0; i < all.size(); ++i)
        if (auto* item = all[i]->getComponent<CarouselItem>())
            item->initialise(int(i));
    const int last = int(all.size()) - 1;
    if (!all.empty() && (startCenterIndex < 0 || startCenterIndex > last))
        Log::warning(
            "Carousel {}: start index {} is outside 0..{}; centring the nearest card. Set "
            "startCenterIndex to a card's position before calling start()",
            sceneObject().path(), startCenterIndex, last);
    m_dragging = false;
    m_centre = -1;  // every card hears its select state again
    centreOn(startCenterIndex, false);
}

void Carousel::centreOn(int index, bool animate) {
    const int last = itemCount() - 1;
    // The inner `max` keeps the range valid for an empty row, where `last` is -1 and the target
    // becomes 0.
    m_target = float(std::clamp(index, 0, std::max(last, 0)));
    if (!animate)
        m_position = m_target;
    apply();
}

void Carousel::apply() {
    const auto all = cards();
    const int n = int(all.size());
    for (int i = 0; i < n; ++i) {
        SceneObject& card = *all[size_t(i)];
        const float d = float(i) - m_position;
        auto* rt = card.getComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = orientation == Orientation::Horizontal ? glm::vec2(d * spacing, 0.0f)
                                                                      : glm::vec2(0.0f, d * spacing);
        // With `sideScale` 0.78, a direct neighbour is drawn at 0.78 and a card two or more steps
        // away at 0.78 x 0.78 = 0.61.
        const float s = std::pow(sideScale, std::min(std::abs(d), 2.0f));
        card.transform().setLocalScale({s, s, 1.0f});
        if (auto* item = card.getComponent<CarouselItem>())
            item->setDepth(1.0f / (1.0f + std::abs(d)), depthFactor, n);
    }
    const int centre = n == 0 ? -1 : std::clamp(int(std::lround(m_position)), 0, n - 1);
    if (centre == m_centre)
        return;
    // Stored before the cards and listeners hear of it, so a listener that calls `centreOn` is
    // compared against the new centre.
    m_centre = centre;
    for (int i = 0; i < n; ++i)
        if (auto* item = all[size_t(i)]->getComponent<CarouselItem>())
            item->setSelected(i == centre);
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener(centre);
}

void Carousel::onStart() {
    start();
}

void Carousel::onUpdate() {
    if (keyboard && !m_dragging)
        readKeys();
    if (m_dragging || m_position == m_target)
        return;
    const float dt = Engine::current().time().unscaledDeltaTime();
    // Covers the same share of the way in the same time whatever the frame rate: when `dt` equals
    // `snapTime`, 1 - exp(-1) = 63%. The floor on `snapTime` prevents a division by zero.
    m_position += (m_target - m_position) * (1.0f - std::exp(-dt / std::max(snapTime, 1e-3f)));
    // The glide only approaches its target, so the last bit is closed here; the equality test
    // above then stops the updates.
    if (std::abs(m_target - m_position) < 0.002f)
        m_position = m_target;
    apply();
}

void Carousel::onPointerDown(const PointerEvent&) {
    m_dragging = true;
    m_moved = false;
    m_velocity = 0.0f;
    m_lastDragTime = now();
}

void Carousel::onPointerDrag(const PointerEvent& e) {
    const int axis = orientation == Orientation::Horizontal ? 0 : 1;
    const float s = uiScale();
    // Once the pointer has travelled past the threshold, the press stays a drag even if it returns
    // to where it began.
    if (glm::length(e.position - e.pressPosition) > UiSystem::kDragThreshold * s)
        m_moved = true;
    // Pixels become cards, with the sign turned round: a delta of -150 at `spacing` 300 and UI
    // scale 1 moves the row on by half a card.
    const float step = -e.delta[axis] / (spacing * s);
    const float last = float(std::max(itemCount() - 1, 0));
    m_position = std::clamp(m_position + step, -kOverscroll, last + kOverscroll);
    const double t = now();
    // Events at nearly the same instant would divide by almost 0, so they leave the velocity
    // alone. The even mix with the previous value smooths out jitter.
    if (t - m_lastDragTime > 1e-4) {
        m_velocity = 0.5f * m_velocity + 0.5f * step / float(t - m_lastDragTime);
        m_lastDragTime = t;
    }
    apply();
}

void Carousel::onPointerUp(const PointerEvent& e) {
    m_dragging = false;
    if (!m_moved && e.inside) {
        tapAt(e.position);
        return;
    }
    // A row held still before letting go does not flick.
    settle(now() - m_lastDragTime < 0.1 ? m_velocity : 0.0f);
}

void Carousel::onPointerCancel() {
    m_dragging = false;
    settle(0.0f);
}

bool Carousel::onScroll(float notches) {
    if (notches == 0.0f)
        return false;
    const int cards = std::max(1, int(std::lround(std::abs(notches))));
    // Counts from the target, not the position, so quick notches during a glide add up. A fraction
    // of a notch still moves one card.
    centreOn(int(std::lround(m_target)) + (notches > 0.0f ? -cards : cards));
    return true;
}

void Carousel::settle(float velocity) {
    const float last = float(std::max(itemCount() - 1, 0));
    // The flick is added before rounding: let go at 1.3 with 3 cards per second, the row aims at
    // 1.3 + 0.36 = 1.66 and rests on card 2.
    m_target = std::clamp(std::round(m_position + velocity * kFlickCarry), 0.0f, last);
}

void Carousel::readKeys() {
    const Input& in = Engine::current().input();
    const bool across = orientation == Orientation::Horizontal;
    const int step = (in.keyDown(across ? Key::Right : Key::Down) ? 1 : 0) -
                     (in.keyDown(across ? Key::Left : Key::Up) ? 1 : 0);
    const bool choose = in.keyDown(Key::Enter) || in.keyDown(Key::Space);
    if ((step == 0 && !choose) || !uncovered())
        return;
    if (step != 0)
        centreOn(int(std::lround(m_target)) + step);
    else if (SceneObject* card = item(m_centre))
        if (auto* chosen = card->getComponent<CarouselItem>())
            chosen->pressFromKeyboard();
}

// Walks up from the topmost widget at the centre: a hit on the carousel or anything inside it
// counts as uncovered, a hit elsewhere does not.
bool Carousel::uncovered() const {
    const UiSystem* ui = UiSystem::find(Engine::current());
    const auto* rt = getComponent<RectTransform>();
    if (!ui || !rt)
        return false;
    for (SceneObject* o = ui->hitTest(rt->rect().center()); o; o = o->parent())
        if (o == &sceneObject())
            return true;
    return false;
}

void Carousel::tapAt(glm::vec2 point) {
    const auto all = cards();
    int best = -1;
    for (int i = 0; i < int(all.size()); ++i) {
        const auto* rt = all[size_t(i)]->getComponent<RectTransform>();
        const bool nearer = best < 0 || std::abs(float(i) - m_position) < std::abs(float(best) - m_position);
        if (rt->rect().contains(point) && nearer)
            best = i;
    }
    // A tap between cards sends a row caught in mid-glide to its nearest card.
    if (best < 0) {
        settle(0.0f);
        return;
    }
    if (auto* item = all[size_t(best)]->getComponent<CarouselItem>())
        item->onClick();
    else
        centreOn(best);
}

}  // namespace ww
