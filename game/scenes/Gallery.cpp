// The UI sandbox: every widget with live values (a tap counter, a bar filling and emptying, radial timers, a
// slider driving a value, an enabled / disabled pair, the busy spinner), a carousel of forest cards with
// lock states, the on-screen controls showing the virtual axes they feed, and a small 3D corner (terrain,
// instanced trees, fog, shadows and a lit part hierarchy on a turntable). Buttons click through the synth's
// UI click. Headless it builds and runs the same; nothing is drawn.
//
// The small behaviours below belong to this scene only, so they live here rather than in engine/.

#include "game/scenes/Gallery.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Presets.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/procgen/LandscapePainting.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/CarouselItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/content/Animals.h"
#include "game/content/ForestModels.h"
#include "game/content/Forests.h"
#include "game/widgets/GameUiKit.h"

using namespace ww;

namespace {

// Anchors are fractions of the parent with y growing downwards: buildTopBar uses {1, 0} for the
// top right, and the corner's plate uses {0, 1} with a y offset of -12 to sit just above the
// bottom edge.
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// ---------------------------------------------------------------------------------------------------------
// Card pictures: the engine's landscape painting in five looks.

struct Look {
    const char* name;
    LandscapeLook painting;
    // Copied into the card's GalleryCard, which disables its button in the centre; buildCarousel
    // also adds the LOCKED badge for it.
    bool locked;
};

// Fills LandscapeLook by position, so the order here must follow that struct's fields. One colour
// is derived as 60% of `near`: the pine look's {0.12, 0.35, 0.2} gives {0.072, 0.21, 0.12}.
LandscapeLook landscape(glm::vec3 skyTop, glm::vec3 skyLow, glm::vec3 far, glm::vec3 near, glm::vec3 ground,
                        TreeSilhouette trees, int seed) {
    return {skyTop,         skyLow, far, {1.0f, 0.97f, 0.85f}, near, ground, near * 0.6f,
            {0.72f, 0.25f}, trees,  seed};
}

// Built once, on the first call, and kept for the rest of the run, so references into it stay
// good. The order matters: the carousel's index is used directly as an index into this list.
const std::vector<Look>& looks() {
    static const std::vector<Look> all = {
        {"PINE MORNING",
         landscape({0.38f, 0.62f, 0.9f}, {0.85f, 0.92f, 0.95f}, {0.36f, 0.55f, 0.5f}, {0.12f, 0.35f, 0.2f},
                   {0.3f, 0.5f, 0.22f}, TreeSilhouette::Conifer, 3),
         false},
        {"AUTUMN BIRCH",
         landscape({0.55f, 0.62f, 0.85f}, {1.0f, 0.82f, 0.55f}, {0.85f, 0.55f, 0.3f}, {0.85f, 0.38f, 0.1f},
                   {0.6f, 0.42f, 0.2f}, TreeSilhouette::Round, 4),
         false},
        {"DUSK MIST",
         landscape({0.2f, 0.16f, 0.35f}, {0.75f, 0.45f, 0.5f}, {0.32f, 0.3f, 0.42f}, {0.1f, 0.12f, 0.16f},
                   {0.16f, 0.18f, 0.2f}, TreeSilhouette::Slender, 5),
         false},
        {"SNOW RIDGE",
         landscape({0.55f, 0.7f, 0.85f}, {0.92f, 0.95f, 1.0f}, {0.7f, 0.78f, 0.85f}, {0.2f, 0.32f, 0.3f},
                   {0.95f, 0.97f, 1.0f}, TreeSilhouette::Conifer, 6),
         true},
        {"RIVER BEND",
         landscape({0.3f, 0.6f, 0.75f}, {0.8f, 0.95f, 0.9f}, {0.4f, 0.62f, 0.45f}, {0.2f, 0.45f, 0.25f},
                   {0.25f, 0.55f, 0.65f}, TreeSilhouette::Round, 7),
         true},
    };
    return all;
}

// ---------------------------------------------------------------------------------------------------------
// Scene behaviours.

/// A forest card: grey away from the centre, white in it; a locked card cannot be pressed in the centre.
class GalleryCard : public CarouselItem {
public:
    bool locked = false;
    // Empty until buildCarousel has made the picture widget, so setSelected tests it before
    // shading.
    Ref<Image> picture;

    // The base class runs first, so the shade and the button state set here stand after it.
    void setSelected(bool isCenter) override {
        CarouselItem::setSelected(isCenter);
        const float shade = isCenter ? 1.0f : 0.62f;
        if (picture)
            picture->setColor({shade, shade, shade, 1.0f});
        // Only the centre card's button is set here, to enabled or disabled by its lock; a card
        // off the centre is left as the base class or an earlier call had it.
        if (Button* b = getComponent<Button>(); b && isCenter)
            b->setInteractable(!locked);
    }
};

/// Drives the live values and keeps the 3D corner's camera inside its frame.
class GalleryDriver : public Component {
public:
    // The builders below fill these in. onUpdate tests one reference of a group and then uses its
    // partner untested (bar with barLabel, ring with ringLabel, volume with volumeLabel), so a
    // group must be set together.
    Ref<Text> counter, cash, barLabel, ringLabel, volumeLabel, moveLabel, lookLabel, heldLabel;
    Ref<Image> bar, ring, cooldown, loudness;
    Ref<Scrollbar> volume;
    Ref<RectTransform> cornerFrame;
    Ref<Camera> cornerCamera;
    Ref<SceneObject> turntable;
    int taps = 0;
    // The real time, in seconds, at which the spinner stops; negative while no stop is due.
    double busyUntil = -1.0;

    // The moving values are worked out from the clock rather than added up frame by frame, so
    // their speed does not depend on the frame rate.
    void onUpdate() override {
        Engine& engine = Engine::current();
        const float t = float(engine.time().time());
        if (bar) {
            // The sine is moved from -1..1 to the 0..1 a fill takes. It starts half full and
            // repeats about every 4.8 s (2 pi / 1.3).
            bar->setFillAmount(0.5f + 0.5f * std::sin(t * 1.3f));
            barLabel->setText(fmt::format("{:.0f}%", bar->fillAmount() * 100.0f));
        }
        if (ring) {
            // The share of a 4 s cycle that has passed. At t = 5 it is 0.25, so the ring is 75%
            // full and the label reads 3.0.
            const float phase = std::fmod(t / 4.0f, 1.0f);
            ring->setFillAmount(1.0f - phase);
            ringLabel->setText(fmt::format("{:.1f}", 4.0f * (1.0f - phase)));
        }
        if (cooldown)
            cooldown->setFillAmount(1.0f - std::fmod(t / 2.5f, 1.0f));
        // The slider is read every frame instead of listened to, so the bar, its colour and the
        // number follow it however it was changed. A value of 0.4 shows as 40.
        if (volume && loudness) {
            loudness->setFillAmount(volume->value());
            loudness->setColor(glm::mix(theme::kLeaf, theme::kBerry, volume->value()));
            volumeLabel->setText(fmt::format("{:.0f}", volume->value() * 100.0f));
        }
        showInput(engine.virtualInput());
        // Uses the same real-time clock as the BUSY button's listener. Going back to -1 makes the
        // stop happen once per wait rather than on every later frame; another press during the
        // wait moves the deadline on.
        if (busyUntil >= 0.0 && engine.time().realtimeSinceStartup() > busyUntil) {
            engine.device().stopBusyIndicator();
            busyUntil = -1.0;
        }
        // 25 degrees a second, so a full turn takes 14.4 s. The whole local rotation is replaced,
        // so any other turn given to this object is lost.
        if (turntable)
            turntable->transform().setLocalEulerAngles({0.0f, t * 25.0f, 0.0f});
        // Done every frame, so the 3D picture follows its frame when the window changes size.
        fitCamera();
    }

    // Called by the TAP ME button. It needs both `counter` (set by buildTapRow) and `cash` (set by
    // buildTopBar), as neither is tested.
    void tapped() {
        ++taps;
        counter->setText(fmt::format("TAPS {}", taps));
        // 12480 must match the text the coin badge starts with in buildTopBar, or the first tap
        // makes the amount jump. Three taps show 12555.
        cash->setText(fmt::format("{}", 12480 + taps * 25));
    }

private:
    void showInput(VirtualInput& in) {
        // buildControls sets the three input labels together, so this one test stands for them
        // all.
        if (!moveLabel)
            return;
        moveLabel->setText(
            fmt::format("MOVE  H {:+.2f}  V {:+.2f}", in.axis("Horizontal"), in.axis("Vertical")));
        lookLabel->setText(fmt::format("LOOK  X {:+.1f}  Y {:+.1f}", in.axis("Mouse X"), in.axis("Mouse Y")));
        // Joins the names of the held buttons: Jump and Aim give "HELD: Jump + Aim". The names
        // must be those buildControls gives its touch buttons.
        std::string held;
        for (const char* name : {"Jump", "Crouch", "Aim"})
            if (in.button(name))
                held += std::string(held.empty() ? "" : " + ") + name;
        heldLabel->setText(held.empty() ? "HOLD A BUTTON" : "HELD: " + held);
    }

    // Turns the frame's rectangle, in window units with y down, into the camera's viewport, in
    // shares of the window with y up. Without the UI, the frame or the camera, the viewport stays
    // as it was.
    void fitCamera() {
        const UiSystem* ui = UiSystem::find(Engine::current());
        if (!ui || !cornerFrame || !cornerCamera)
            return;
        const glm::vec2 size = ui->windowSize();
        const UiRect r = cornerFrame->rect();
        // Scaled with the UI, so the gap keeps its proportion to the frame's 4-unit outline at
        // other window sizes.
        const float inset = 3.0f * ui->scale();
        // The viewport starts at the bottom edge, hence 1 minus the rectangle's max.y. In a
        // 1280x720 window at scale 1 the frame spans x 880-1260 and y 96-426, which gives about
        // {0.690, 0.4125, 0.292, 0.45}.
        cornerCamera->viewport = {(r.min.x + inset) / size.x, 1.0f - (r.max.y - inset) / size.y,
                                  (r.width() - 2 * inset) / size.x, (r.height() - 2 * inset) / size.y};
    }
};

// ---------------------------------------------------------------------------------------------------------
// Builders.

/// Makes every button of the scene click audibly.
void withClick(Button& button, const Ref<AudioSource>& sfx) {
    // The listener keeps its own copy of the reference and tests it at each press, so a press
    // without a source is simply silent.
    button.addListener([sfx] {
        if (sfx)
            sfx->playOneShot(synth::preset("uiClick"));
    });
}

// Places the text from its parent's top left corner and returns it, so that a caller can hand it
// to the driver for later updates.
Text& hudLabel(SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 position,
               glm::vec2 size, float fontSize, glm::vec4 color = theme::kCream,
               Text::Align align = Text::Align::Left) {
    Text& t =
        ww::UiBuilder::label(parent, name, text, kTopLeft, position, size, Text::Font::Hud, fontSize, color);
    t.align = align;
    t.shadowOffset = {0.0f, 2.0f};
    return t;
}

// Returns the panel itself, so the builders place their widgets relative to its corner. The title
// keeps 22 units free at either side, hence the 44 taken off the width.
SceneObject& section(SceneObject& canvas, const std::string& name, const std::string& title,
                     glm::vec2 position, glm::vec2 size) {
    SceneObject& panel = GameUiKit::panel(canvas, name, kTopLeft, position, size).sceneObject();
    hudLabel(panel, "Title", title, {22, 10}, {size.x - 44, 40}, 36.0f, theme::kAmber);
    return panel;
}

// For captions, so that the live values in full cream stand out beside them.
constexpr glm::vec4 kDim{0.98f, 0.94f, 0.85f, 0.75f};

/// A round image of `size` at the centre of `parent`.
Image& disc(SceneObject& parent, const std::string& name, float size, glm::vec4 color) {
    auto& image = ww::UiBuilder::widget(parent, name, kCentre, {0, 0}, {size, size}).addComponent<Image>();
    image.shape = Image::Shape::Ellipse;
    image.setColor(color);
    return image;
}

/// A radial fill over `parent`, starting at the top.
Image& radial(SceneObject& parent, const std::string& name, float size, glm::vec4 color, bool clockwise) {
    // Only the shape and direction are set here; how much is filled comes from
    // GalleryDriver::onUpdate.
    Image& image = disc(parent, name, size, color);
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::FillOrigin::Top;
    image.fillClockwise = clockwise;
    return image;
}

void buildTapRow(SceneObject& p, GalleryDriver& d, const Ref<AudioSource>& sfx) {
    Button& tap = GameUiKit::bigButton(p, "TapButton", "TAP ME", kTopLeft, {22, 62}, {190, 76});
    withClick(tap, sfx);
    // Holds a reference to the driver and tests it at the press, instead of capturing `d`, which
    // is only a parameter of this builder.
    tap.addListener([r = Ref<GalleryDriver>(d)] {
        if (r)
            r->tapped();
    });
    d.counter =
        hudLabel(p, "Counter", "TAPS 0", {230, 70}, {170, 60}, 48.0f, theme::kCream, Text::Align::Right);
    hudLabel(p, "StaminaLabel", "STAMINA", {22, 160}, {200, 30}, 26.0f, kDim);
    d.barLabel =
        hudLabel(p, "StaminaValue", "0%", {220, 160}, {178, 30}, 26.0f, theme::kCream, Text::Align::Right);
    d.bar = ww::UiBuilder::bar(p, "Stamina", kTopLeft, {22, 194}, {376, 32}, theme::kLeaf);
}

void buildTimers(SceneObject& p, GalleryDriver& d) {
    // A ring timer: a dark disc, the radial fill, a smaller disc on top and the seconds in the middle.
    SceneObject& reload = ww::UiBuilder::widget(p, "Reload", kTopLeft, {40, 252}, {124, 124});
    disc(reload, "Back", 124.0f, {0.0f, 0.0f, 0.0f, 0.45f});
    d.ring = radial(reload, "Fill", 124.0f, theme::kAmber, true);
    // Covering the middle of the 124-wide fill with a 92-wide disc leaves a ring 16 wide. The disc
    // must come after the fill to lie over it, and it carries the seconds.
    SceneObject& hole = disc(reload, "Hole", 92.0f, theme::kForest).sceneObject();
    d.ringLabel =
        ww::UiBuilder::label(hole, "Seconds", "4.0", kCentre, {0, 2}, {92, 92}, Text::Font::Hud, 40.0f);
    hudLabel(p, "ReloadLabel", "RELOAD", {40, 382}, {124, 28}, 24.0f, kDim, Text::Align::Center);

    // A cooldown button: the icon under a shade that unwinds anticlockwise.
    Image& icon = GameUiKit::panel(p, "Cooldown", kTopLeft, {252, 252}, {124, 124}, theme::kMoss);
    icon.shape = Image::Shape::Ellipse;
    Image& star = disc(icon.sceneObject(), "Icon", 76.0f, theme::kGold);
    star.shape = Image::Shape::Star;
    // Made after the star so that it lies over it, half transparent. The driver takes its fill
    // from 1 down to 0 every 2.5 s, which uncovers the icon bit by bit.
    d.cooldown = radial(icon.sceneObject(), "Shade", 124.0f, {0.0f, 0.0f, 0.0f, 0.55f}, false);
    hudLabel(p, "CooldownLabel", "COOLDOWN", {252, 382}, {124, 28}, 24.0f, kDim, Text::Align::Center);
}

void buildVolume(SceneObject& p, GalleryDriver& d) {
    hudLabel(p, "VolumeLabel", "VOLUME", {22, 424}, {200, 30}, 26.0f, kDim);
    d.volumeLabel =
        hudLabel(p, "VolumeValue", "40", {220, 424}, {178, 30}, 26.0f, theme::kCream, Text::Align::Right);
    Scrollbar& slider = GameUiKit::slider(p, "Volume", kTopLeft, {40, 462}, {340, 26});
    // Matches the "40" the label starts with. No notification is needed, since the driver reads
    // the slider's value itself.
    slider.setValueWithoutNotify(0.4f);
    d.volume = slider;
    d.loudness = ww::UiBuilder::bar(p, "Loudness", kTopLeft, {22, 500}, {376, 14}, theme::kLeaf);
}

/// LOCK toggles the tap button between its normal and disabled looks; BUSY shows the spinner for 2 s.
void buildToggles(SceneObject& p, GalleryDriver& d, const Ref<AudioSource>& sfx) {
    Button& lock = GameUiKit::bigButton(p, "LockButton", "LOCK", kTopLeft, {22, 530}, {180, 56}, theme::kSky);
    withClick(lock, sfx);
    // The tap button is looked up by name and used without a test, so buildTapRow must already
    // have made it in this same panel.
    SceneObject* tapObject = p.findChild("TapButton");
    lock.addListener([t = Ref<Button>(tapObject->getComponent<Button>()), l = Ref<Button>(lock)] {
        if (!t || !l)
            return;
        t->setInteractable(!t->interactable());
        // The flip comes first, so the label names what the next press will do: after the first
        // press the tap button is disabled and this one reads UNLOCK.
        l->sceneObject().findChild("Label")->getComponent<Text>()->setText(t->interactable() ? "LOCK"
                                                                                             : "UNLOCK");
    });
    Button& busy =
        GameUiKit::bigButton(p, "BusyButton", "BUSY 2S", kTopLeft, {218, 530}, {180, 56}, theme::kBerry);
    withClick(busy, sfx);
    busy.addListener([r = Ref<GalleryDriver>(d)] {
        if (!r)
            return;
        Engine& engine = Engine::current();
        engine.device().startBusyIndicator();
        // Real time, to match the check in onUpdate.
        r->busyUntil = engine.time().realtimeSinceStartup() + 2.0;
    });
}

// The tap row has to be built before the toggles, which look up its button. The positions in these
// four builders are relative to this panel.
void buildWidgets(SceneObject& canvas, GalleryDriver& d, const Ref<AudioSource>& sfx) {
    SceneObject& p = section(canvas, "Widgets", "WIDGETS", {20, 96}, {420, 604});
    buildTapRow(p, d, sfx);
    buildTimers(p, d);
    buildVolume(p, d);
    buildToggles(p, d, sfx);
}

// The three labels start empty and get their text from GalleryDriver::showInput.
void buildControls(SceneObject& canvas, GalleryDriver& d) {
    SceneObject& p = section(canvas, "Controls", "CONTROLS", {460, 96}, {400, 330});
    d.moveLabel = hudLabel(p, "Move", "", {22, 50}, {360, 28}, 26.0f);
    d.lookLabel = hudLabel(p, "Look", "", {22, 78}, {360, 28}, 26.0f);
    d.heldLabel = hudLabel(p, "Held", "", {22, 106}, {360, 28}, 26.0f, theme::kGold);
    GameUiKit::joystick(p, "Joystick", kTopLeft, {18, 138}, 170.0f);
    // The chain relies on the look pad having a child "Hint" with a Text; the touch buttons below
    // rely on their "Label" in the same way.
    ww::UiBuilder::lookPad(p, "LookPad", kTopLeft, {208, 140}, {172, 106})
        .sceneObject()
        .findChild("Hint")
        ->getComponent<Text>()
        ->fontSize = 24.0f;
    const char* names[] = {"JUMP", "CROUCH", "AIM"};
    // The virtual buttons' names, which showInput polls by the same spelling; the capitals above
    // are only what the player reads. Each also names its widget.
    const char* buttons[] = {"Jump", "Crouch", "Aim"};
    // A step of 60 leaves 4 units between buttons 56 wide. The last one runs from 328 to 384,
    // inside the panel's 400.
    for (int i = 0; i < 3; ++i)
        GameUiKit::touchButton(p, buttons[i], names[i], buttons[i], kTopLeft, {208.0f + i * 60.0f, 258.0f},
                               56.0f)
            .sceneObject()
            .findChild("Label")
            ->getComponent<Text>()
            ->fontSize = 17.0f;
}

void buildCarousel(SceneObject& canvas, const Ref<AudioSource>& sfx) {
    SceneObject& p = section(canvas, "Forests", "CAROUSEL", {460, 446}, {800, 254});
    Text& selected =
        hudLabel(p, "Selected", "", {300, 12}, {478, 36}, 30.0f, theme::kCream, Text::Align::Right);
    SceneObject& row = ww::UiBuilder::widget(p, "Row", kTopLeft, {20, 50}, {760, 196});
    // Clips the cards that reach beyond the row, since five cards 180 apart are wider than its 760
    // units.
    row.addComponent<RectMask>();
    auto& carousel = row.addComponent<Carousel>();
    // Cards are 168 wide, so this leaves 12 units between neighbours.
    carousel.spacing = 180.0f;
    carousel.startCenterIndex = 1;
    // Turns the centred card's index into its name, which is right only while the cards are made
    // in the order of looks(), as the loop below does.
    carousel.addCentreListener([t = Ref<Text>(selected)](int i) {
        if (t)
            t->setText(fmt::format("SELECTED: {}", looks()[size_t(i)].name));
    });
    for (size_t i = 0; i < looks().size(); ++i) {
        const Look& look = looks()[i];
        Image& card =
            GameUiKit::panel(row, fmt::format("Card{}", i), kCentre, {0, 0}, {168, 184}, theme::kCream);
        card.cornerRadius = 18.0f;
        card.shadowSize = 10.0f;
        SceneObject& c = card.sceneObject();
        withClick(c.addComponent<Button>(), sfx);
        Button& b = *c.getComponent<Button>();
        b.pressedScale = 0.97f;
        b.disabledTint = glm::vec4(1.0f);  // a locked card keeps its look; the badge says why
        // Added after the Button, which the card looks up on its own object whenever the selection
        // changes.
        auto& item = c.addComponent<GalleryCard>();
        item.locked = look.locked;
        auto& pic =
            ww::UiBuilder::widget(c, "Picture", {0.5f, 0.0f}, {0, 8}, {152, 120}).addComponent<Image>();
        pic.texture = paintLandscape(look.painting, 192, 128).texture();
        pic.cornerRadius = 12.0f;
        item.picture = pic;
        ww::UiBuilder::label(c, "Name", look.name, {0.5f, 1.0f}, {0, -8}, {160, 40}, Text::Font::Hud, 26.0f,
                             theme::kBark);
        if (look.locked) {
            // Placed over the picture's middle: the badge is centred 70 units down the card (52 +
            // 18), the picture 68 (8 + 60). It is made after the picture so that it lies on top.
            Image& lockBadge = GameUiKit::panel(c, "Locked", {0.5f, 0.0f}, {0, 52}, {110, 36}, theme::kBerry);
            lockBadge.cornerRadius = 18.0f;
            lockBadge.shadowSize = 6.0f;
            ww::UiBuilder::label(lockBadge.sceneObject(), "Text", "LOCKED", kCentre, {0, 1}, {110, 36},
                                 Text::Font::Hud, 24.0f);
        }
    }
}

void buildTopBar(SceneObject& canvas, GalleryDriver& d) {
    GameUiKit::title(canvas, "Title", "GALLERY", kTopLeft, {28, 14}, {420, 70}, 54.0f).align =
        Text::Align::Left;
    // The starting amount is repeated in GalleryDriver::tapped, so change both together.
    d.cash = GameUiKit::badge(canvas, "Cash", GameUiKit::BadgeIcon::Coin, "12480", {1.0f, 0.0f}, {-280, 16});
    GameUiKit::badge(canvas, "Score", GameUiKit::BadgeIcon::Star, "37", {1.0f, 0.0f}, {-20, 16}, 200.0f);
}

// The 3D corner: a noise terrain, a few hundred instanced pines and birches, afternoon light with fog and
// shadows, and the game's stag turning on a stump.
float groundHeight(float x, float z) {
    return 1.6f * glm::perlin(glm::vec2(x, z) * 0.06f) + 0.5f * glm::perlin(glm::vec2(x, z) * 0.2f);
}

// The size goes into the box's mesh and not into the transform's scale, so children such as the
// stag and the lantern on the stump are not stretched by it.
SceneObject& part(Scene& scene, SceneObject& parent, const char* name, glm::vec3 size, glm::vec3 at,
                  glm::vec4 color) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box(size, color)), Material::makeLit());
    return o;
}

void buildCorner(Scene& scene, GalleryDriver& d) {
    auto& look = scene.service<RenderSettings>();
    // Copies in a whole forest look, so the fog distances must be set after it or they would be
    // overwritten.
    look.apply(Forests::of(2).look);
    look.fogStart = 12.0f;
    // The camera stands at z = 6.5 and the 80-unit ground reaches back to z = -40, so its far edge
    // is 46.5 away, just past the fog's end.
    look.fogEnd = 45.0f;

    SceneObject& backdrop = scene.createObject("Backdrop");
    auto& back = backdrop.addComponent<Camera>();
    back.clearFlags = Camera::ClearFlags::SolidColor;
    back.backgroundColor = {0.07f, 0.12f, 0.09f, 1.0f};
    // Draws no objects: this camera only clears the window behind the UI, because the corner
    // camera's viewport covers no more than its frame.
    back.cullingMask = 0;

    SceneObject& cam = scene.createObject("CornerCamera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0.0f, 2.6f, 6.5f});
    cam.transform().lookAt({0.0f, 1.0f, 0.0f});
    auto& camera = cam.addComponent<Camera>();
    // The corner has to be drawn after the backdrop, whose clear would otherwise wipe it out.
    camera.depth = 1.0f;
    camera.fieldOfView = 50.0f;
    camera.farClip = 120.0f;
    d.cornerCamera = camera;

    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({-48.0f, 35.0f, 0.0f});
    auto& light = sun.addComponent<Light>();
    light.type = Light::Type::Directional;
    light.color = {1.0f, 0.92f, 0.78f};

    SceneObject& ground = scene.createObject("Terrain");
    // `up` is how far a facet faces upwards: below 0.75 it is bare earth, above 0.92 grass, with a
    // blend between. Grass brightens with height, from {0.34, 0.5, 0.2} at y = 0 to {0.39, 0.54,
    // 0.2} at y = 1.
    auto groundColor = [](glm::vec3 p, float up) {
        const glm::vec4 grass{0.34f + 0.05f * p.y, 0.5f + 0.04f * p.y, 0.2f, 1.0f};
        return glm::mix(glm::vec4(0.45f, 0.36f, 0.25f, 1.0f), grass, glm::smoothstep(0.75f, 0.92f, up));
    };
    ground.addComponent<MeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::terrain(groundHeight, {80.0f, 80.0f}, 64, groundColor)),
        Material::makeLit());

    // The birch forest's own trees, with a pine among every three birches.
    auto plant = [&scene](const char* name, TreeKind kind) -> InstancedMeshRenderer& {
        return scene.createObject(name).addComponent<InstancedMeshRenderer>(ForestModels::tree(kind),
                                                                            Material::makeLit());
    };
    InstancedMeshRenderer* kinds[] = {&plant("Birches", TreeKind::Birch), &plant("Pines", TreeKind::Pine)};
    // A fixed seed gives the same grove on each run. The trees share one sequence, so an extra
    // draw, or a change to the clearing, alters the trees that come after it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    // 360 is the number of tries; those that fall in the clearing are dropped, so fewer trees
    // stand.
    for (int i = 0; i < 360; ++i) {
        const glm::vec2 xz{u(rng) * 38.0f, u(rng) * 38.0f - 6.0f};
        // The second test keeps a lane 8 wide open towards the camera: a spot at (3, 5.5) is 6.3
        // from the middle, yet is dropped for lying in the lane, while (3, -5) is kept.
        if (glm::length(xz) < 4.5f || (std::abs(xz.x) < 4.0f && xz.y > 0.0f))
            continue;  // keep the clearing round the stag, and the camera's view of it, open
        // The draw of -1..1 becomes a scale of 0.6 to 1.1.
        const float s = 0.6f + 0.25f * (u(rng) + 1.0f);
        // Sunk by 0.1, because the mesh is flat between points 1.25 apart and can lie a little
        // below the exact height used here. Translation, turn and scale are multiplied in this
        // order so that a tree is scaled and turned about its own foot.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {xz.x, groundHeight(xz.x, xz.y) - 0.1f, xz.y});
        m = glm::rotate(m, u(rng) * glm::pi<float>(), {0.0f, 1.0f, 0.0f});
        // Every fourth try goes to the pines. The tint varies only in red, from 0.7 to 1.0, so
        // that neighbouring trees differ slightly.
        kinds[i % 4 == 0 ? 1 : 0]->addInstance(glm::scale(m, glm::vec3(s)),
                                               glm::vec4(0.85f + 0.15f * u(rng), 1.0f, 0.9f, 1.0f));
    }

    // Raised by half its 0.4 height so that its underside rests at ground level.
    SceneObject& stump = part(scene, ground, "Stump", {2.2f, 0.4f, 2.2f},
                              {0.0f, groundHeight(0, 0) + 0.2f, 0.0f}, {0.45f, 0.3f, 0.18f, 1.0f});
    SceneObject& stag = Animals::stag().build(scene);
    stag.transform().setParent(&stump.transform(), false);
    // Half the stump's height, which puts the stag's origin on the stump's top.
    stag.transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    // Only the stag turns. The lantern hangs from the stump instead, so its light stays still
    // while the stag moves through it.
    d.turntable = Ref<SceneObject>(stag);
    SceneObject& lantern = scene.createObject("Lantern", &stump);
    lantern.transform().setLocalPosition({1.4f, 1.5f, 1.0f});
    auto& glow = lantern.addComponent<Light>();
    glow.color = {1.0f, 0.7f, 0.35f};
    glow.intensity = 1.6f;
    glow.range = 6.0f;
}

}  // namespace

// The driver and the sound source are made first because the builders take them: they store their
// widgets in the driver and give their buttons the click.
void buildGallery(Scene& scene) {
    SceneObject& root = scene.createObject("Gallery");
    auto& driver = root.addComponent<GalleryDriver>();
    auto& sfx = root.addComponent<AudioSource>();
    sfx.group = AudioGroup::Effects;

    // The layout is made for 1280x720 and kept centred on other screen shapes.
    SceneObject& canvas =
        ww::UiBuilder::widget(ww::UiBuilder::canvas(scene), "Stage", kCentre, {0, 0}, {1280, 720});
    buildTopBar(canvas, driver);
    buildWidgets(canvas, driver, sfx);
    buildControls(canvas, driver);
    buildCarousel(canvas, sfx);

    SceneObject& frame = ww::UiBuilder::widget(canvas, "Corner", kTopLeft, {880, 96}, {380, 330});
    auto& border = frame.addComponent<Image>();
    // The fill is fully transparent so that the 3D picture shows through; only the outline is
    // seen, and the frame takes no presses.
    border.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    border.raycastTarget = false;
    border.cornerRadius = 6.0f;
    border.outlineWidth = 4.0f;
    border.outlineColor = theme::kCream;
    // The driver's other half, cornerCamera, is set in buildCorner below; fitCamera does nothing
    // until it has both.
    driver.cornerFrame = frame.getComponent<RectTransform>();
    Image& plate = GameUiKit::panel(frame, "Plate", {0.0f, 1.0f}, {12, -12}, {150, 40}, theme::kGlass);
    plate.cornerRadius = 12.0f;
    plate.shadowSize = 0.0f;
    ww::UiBuilder::label(plate.sceneObject(), "Text", "3D CORNER", kCentre, {0, 1}, {150, 40},
                         Text::Font::Hud, 26.0f);

    buildCorner(scene, driver);
}
