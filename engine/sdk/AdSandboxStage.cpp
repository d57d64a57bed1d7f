// The sandbox's overlay. One full-screen widget tree is built once and refilled for each ad: a card for
// interstitials and end screens, a player for videos, and the round close button over both. Banners are
// small trees of their own, one per banner view, made hidden and shown by their view.
#include "engine/sdk/AdSandboxStage.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace ww {

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kSoftWhite{0.86f, 0.89f, 0.86f, 1.0f};
constexpr glm::vec4 kInk{0.08f, 0.08f, 0.07f, 1.0f};
constexpr glm::vec4 kBadge{0.98f, 0.80f, 0.22f, 1.0f};

Image& paint(SceneObject& object, glm::vec4 colour, float radius = 0.0f) {
    Image& image = UiBuilder::shape(object, Image::Shape::RoundedRect, colour);
    image.cornerRadius = radius;
    return image;
}

Text& words(SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
            glm::vec2 position, glm::vec2 size, Text::Font font, float fontSize, glm::vec4 colour,
            Text::Align align = Text::Align::Center) {
    Text& t = UiBuilder::label(parent, name, text, anchor, position, size, font, fontSize, colour);
    t.align = align;
    t.minFontSize = std::min(fontSize, 12.0f);
    return t;
}

/// A frame of `size` that clips a picture child sized to cover it ("Picture") and a product over it
/// ("Product"); returns the picture.
Image& coveredPicture(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, glm::vec4 backdrop) {
    SceneObject& frame = UiBuilder::widget(parent, name, anchor, position, size);
    paint(frame, backdrop);
    frame.addComponent<RectMask>();
    Image& picture = paint(UiBuilder::widget(frame, "Picture", {0.5f, 0.5f}, {0, 0}, size), kWhite);
    picture.raycastTarget = false;
    paint(UiBuilder::widget(frame, "Product", {0.5f, 0.5f}, {0, 0}, size), kWhite).raycastTarget = false;
    return picture;
}

/// The aspect (width over height) of `texture`, or `fallback` without one.
float aspectOf(const std::shared_ptr<Texture>& texture, float fallback) {
    return texture && texture->height() > 0 ? float(texture->width()) / float(texture->height()) : fallback;
}

/// Sizes `picture` (centred in a frame of `frame` reference pixels) to cover the frame at `zoom`.
void cover(Image& picture, glm::vec2 frame, float zoom = 1.0f, glm::vec2 shift = {0, 0}) {
    auto* rect = picture.sceneObject().getComponent<RectTransform>();
    if (!rect)
        return;
    const float aspect = aspectOf(picture.texture, frame.x / frame.y);
    glm::vec2 size = frame.x / frame.y > aspect ? glm::vec2{frame.x, frame.x / aspect}
                                                : glm::vec2{frame.y * aspect, frame.y};
    rect->sizeDelta = size * zoom;
    // Never further than the picture overhangs the frame, so no edge of the backdrop shows beside it.
    const glm::vec2 overhang = glm::max((rect->sizeDelta - frame) * 0.5f, glm::vec2(0.0f));
    rect->anchoredPosition = glm::clamp(shift, -overhang, overhang);
}

/// The product image beside `picture` in its frame.
Image& productOf(Image& picture) {
    SceneObject& frame = picture.sceneObject().transform().parent()->sceneObject();
    return *frame.findChild("Product")->getComponent<Image>();
}

/// Shows `ad` in the frame of `picture` (`frame` reference pixels): its scene covering the frame, and its
/// product, whole, within `share` of the frame.
void showIn(Image& picture, glm::vec2 frame, const HouseAd& ad, float share = 0.8f,
            glm::vec2 productShift = {}) {
    picture.texture = ad.picture;
    picture.setColor(ad.picture ? kWhite : ad.background);
    cover(picture, frame);
    Image& product = productOf(picture);
    product.texture = ad.product;
    product.setColor(ad.product ? kWhite : glm::vec4{0, 0, 0, 0});
    auto* rect = product.sceneObject().getComponent<RectTransform>();
    const float aspect = aspectOf(ad.product, 1.0f);
    const glm::vec2 box = frame * share;
    rect->sizeDelta =
        box.x / box.y > aspect ? glm::vec2{box.y * aspect, box.y} : glm::vec2{box.x, box.x / aspect};
    rect->anchoredPosition = productShift;
}

/// A rounded "Ad" tag, as every network marks its ads.
void adTag(SceneObject& parent, glm::vec2 anchor, glm::vec2 position, float height) {
    SceneObject& tag = UiBuilder::widget(parent, "AdTag", anchor, position, {height * 1.7f, height});
    paint(tag, kBadge, height * 0.25f).raycastTarget = false;
    words(tag, "Label", "Ad", {0.5f, 0.5f}, {0, 0}, {height * 1.7f, height}, Text::Font::BodyBold,
          height * 0.62f, kInk);
}

/// A pill in the ad's accent with its call to action.
Image& actionPill(SceneObject& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                  const HouseAd& ad, Text** label = nullptr) {
    SceneObject& pill = UiBuilder::widget(parent, "Action", anchor, position, size);
    Image& face = paint(pill, ad.accent, size.y * 0.5f);
    face.highlight = 0.35f;
    face.bevel = std::max(2.0f, size.y * 0.07f);
    face.shadowSize = size.y * 0.2f;
    Text& text = words(pill, "Label", ad.action, {0.5f, 0.5f}, {0, -1}, size * glm::vec2{0.86f, 0.8f},
                       Text::Font::BodyBold, size.y * 0.44f, kInk);
    if (label)
        *label = &text;
    return face;
}

std::string clockText(double seconds) {
    const int whole = int(std::ceil(std::max(seconds, 0.0)));
    return std::to_string(whole / 60) + ":" + (whole % 60 < 10 ? "0" : "") + std::to_string(whole % 60);
}

glm::vec2 anchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 0.0f};
        case AdPosition::Bottom:
            return {0.5f, 1.0f};
        case AdPosition::TopLeft:
            return {0.0f, 0.0f};
        case AdPosition::TopRight:
            return {1.0f, 0.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 1.0f};
        case AdPosition::BottomRight:
            return {1.0f, 1.0f};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 1.0f};
}

constexpr glm::vec2 kCard{1000.0f, 610.0f};
constexpr glm::vec2 kCardPicture{1000.0f, 380.0f};
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

}  // namespace

glm::vec2 AdSandboxStage::bannerPixels(AdSize size) {
    const float width = size.width > 0 ? float(size.width) * kPixelsPerDp : kScreen.x;
    return {width, float(size.height) * kPixelsPerDp};
}

void AdSandboxStage::onCreate() {
    build();
}

void AdSandboxStage::build() {
    // Also called before the first show: a stage made while a scene is being built gets its onCreate only
    // once the build is done.
    // The ads play over a suspended game, as another activity does on a phone.
    runsWhileSuspended = true;
    if (m_fullScreen)
        return;
    Canvas& canvas = sceneObject().addComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    SceneObject& banners =
        UiBuilder::canvas(Engine::current().scenes().persistentScene(), "AdSandboxBanners");
    banners.getComponent<Canvas>()->sortingOrder = kBannerSortingOrder;
    m_bannerRoot = Ref<SceneObject>(&banners);
    sceneObject().addComponent<RectTransform>().stretch();
    m_fullScreen = &UiBuilder::fill(sceneObject(), "FullScreen");
    m_fullScreen->getComponent<RectTransform>()->drawOrder = 1;  // over the banners
    // Opaque to presses: nothing under a full-screen ad can be pressed.
    paint(*m_fullScreen, {0.015f, 0.02f, 0.02f, 0.94f});

    // The video player: a slow pan over the picture, its headline, the time left and a progress bar.
    m_player = &UiBuilder::fill(*m_fullScreen, "Player");
    m_sceneryPicture = &coveredPicture(*m_player, "Scenery", {0.5f, 0.5f}, {0, 0}, kScreen, kInk);
    m_scenery = &m_sceneryPicture->sceneObject();
    SceneObject& shade = UiBuilder::widget(*m_player, "Shade", {0.5f, 1.0f}, {0, 0}, {kScreen.x, 210});
    paint(shade, {0.0f, 0.0f, 0.0f, 0.55f}).raycastTarget = false;
    m_videoHeadline = &words(*m_player, "Headline", "", {0.0f, 1.0f}, {60, -118}, {900, 72},
                             Text::Font::Heading, 60.0f, kWhite, Text::Align::Left);
    m_videoHeadline->outlineWidth = 2.0f;
    m_videoBody = &words(*m_player, "Body", "", {0.0f, 1.0f}, {62, -74}, {820, 36}, Text::Font::Body, 26.0f,
                         kSoftWhite, Text::Align::Left);
    HouseAd plainVideo;
    m_videoActionFace =
        &actionPill(*m_player, {1.0f, 1.0f}, {-50, -96}, {270, 66}, plainVideo, &m_videoAction);
    m_progress = &UiBuilder::bar(*m_player, "Progress", {0.5f, 1.0f}, {0, -22}, {1180, 10}, kBadge);
    m_videoTimer = &words(*m_player, "Timer", "", {1.0f, 1.0f}, {-50, -42}, {160, 36}, Text::Font::Hud, 30.0f,
                          kSoftWhite, Text::Align::Right);
    SceneObject& badge = UiBuilder::widget(*m_player, "Badge", {0.0f, 0.0f}, {32, 30}, {330, 46});
    paint(badge, {0.0f, 0.0f, 0.0f, 0.55f}, 23.0f).raycastTarget = false;
    adTag(badge, {0.0f, 0.5f}, {6, 0}, 32.0f);
    m_videoBadge = &words(badge, "Label", "", {0.0f, 0.5f}, {74, 0}, {246, 40}, Text::Font::BodyBold, 22.0f,
                          kWhite, Text::Align::Left);

    // The card: the ad's picture, headline, line and call to action (the interstitial, and a video's end).
    m_card = &UiBuilder::widget(*m_fullScreen, "Card", {0.5f, 0.5f}, {0, 14}, kCard);
    m_cardFace = &paint(*m_card, kInk, 28.0f);
    m_cardFace->shadowSize = 40.0f;
    m_cardFace->shadowColor = {0.0f, 0.0f, 0.0f, 0.6f};
    m_cardPicture = &coveredPicture(*m_card, "Picture", {0.5f, 0.0f}, {0, 0}, kCardPicture, kInk);
    adTag(*m_card, {0.0f, 0.0f}, {22, 22}, 34.0f);
    m_cardHeadline = &words(*m_card, "Headline", "", {0.5f, 0.0f}, {0, 404}, {900, 62}, Text::Font::Heading,
                            52.0f, kWhite);
    m_cardBody =
        &words(*m_card, "Body", "", {0.5f, 0.0f}, {0, 468}, {900, 38}, Text::Font::Body, 27.0f, kSoftWhite);
    HouseAd plain;
    m_cardActionFace = &actionPill(*m_card, {0.5f, 1.0f}, {0, -26}, {380, 76}, plain, &m_cardAction);

    // A ribbon over the card after a rewarded video.
    m_endCard = &UiBuilder::widget(*m_fullScreen, "Ribbon", {0.5f, 0.0f}, {0, 12}, {560, 66});
    Image& ribbon = paint(*m_endCard, kBadge, 33.0f);
    ribbon.highlight = 0.3f;
    ribbon.shadowSize = 16.0f;
    ribbon.raycastTarget = false;
    m_endTitle =
        &words(*m_endCard, "Title", "", {0.5f, 0.5f}, {0, -1}, {520, 54}, Text::Font::Heading, 36.0f, kInk);

    // The close button: a countdown ring round its face until it may be pressed.
    SceneObject& close = UiBuilder::widget(*m_fullScreen, "Close", {1.0f, 0.0f}, {-26, 26}, {72, 72});
    close.getComponent<RectTransform>()->drawOrder = 2;
    UiBuilder::shape(close, Image::Shape::Ellipse, {0.0f, 0.0f, 0.0f, 0.55f}).shadowSize = 10.0f;
    m_closeRing = &UiBuilder::shape(UiBuilder::fill(close, "Ring", 2.0f), Image::Shape::Ellipse, kWhite);
    m_closeRing->fillMethod = Image::FillMethod::Radial360;
    m_closeRing->fillOrigin = Image::FillOrigin::Top;
    m_closeRing->raycastTarget = false;
    UiBuilder::shape(UiBuilder::fill(close, "Face", 7.0f), Image::Shape::Ellipse, {0.1f, 0.1f, 0.1f, 0.92f})
        .raycastTarget = false;
    m_closeLabel =
        &words(close, "Label", "", {0.5f, 0.5f}, {0, -1}, {60, 60}, Text::Font::Hud, 36.0f, kWhite);
    m_close = &close.addComponent<Button>();
    m_close->addListener([this] { closePressed(); });

    m_fullScreen->setActive(false);
}

void AdSandboxStage::fillCard(const HouseAd& ad) {
    m_ad = ad;
    m_cardFace->setColor(ad.background);
    showIn(*m_cardPicture, kCardPicture, ad);
    m_cardHeadline->setText(ad.headline);
    m_cardBody->setText(ad.body);
    m_cardAction->setText(ad.action);
    m_cardActionFace->setColor(ad.accent);
    showIn(*m_sceneryPicture, kScreen, ad, 0.62f);
    m_videoHeadline->setText(ad.headline);
    m_videoBody->setText(ad.body);
    m_videoAction->setText(ad.action);
    m_videoActionFace->setColor(ad.accent);
    m_progress->setColor(ad.accent);
}

void AdSandboxStage::present(AdSandbox::FullScreenShow show, SandboxVideoOutcome outcome, const HouseAd& ad) {
    build();
    const double now = Engine::current().time().realtimeSinceStartup();
    const AdSandboxSettings& settings = sandbox ? sandbox->settings() : AdSandboxSettings{};
    m_show = std::move(show);
    m_outcome = outcome;
    m_rewarded =
        m_show.kind == SandboxFullScreen::Rewarded || m_show.kind == SandboxFullScreen::RewardedVideo;
    m_video = m_show.kind != SandboxFullScreen::Interstitial;
    m_videoDone = false;
    m_started = now;
    if (!m_video)
        m_closeAt = now + settings.interstitialCloseSeconds;
    else if (m_rewarded && outcome == SandboxVideoOutcome::Earned)
        m_closeAt = now + settings.videoSeconds;
    else if (m_rewarded && outcome == SandboxVideoOutcome::Skipped)
        m_closeAt = now;
    else
        m_closeAt = now + std::min(settings.videoSkipSeconds, settings.videoSeconds);
    fillCard(ad);
    m_card->setActive(!m_video);
    m_player->setActive(m_video);
    m_endCard->setActive(false);
    m_fullScreen->setActive(true);
    // On a phone a full-screen ad is an activity of its own and the game stops behind it until it closes:
    // no updates, no game time, no sound.
    Engine::current().setSuspended(true);
    animate(now);
    if (m_show.opened && !m_show.token.expired())
        m_show.opened();
}

double AdSandboxStage::closeIn() const {
    if (m_show.kind == SandboxFullScreen::None)
        return 0.0;
    return std::max(0.0, m_closeAt - Engine::current().time().realtimeSinceStartup());
}

void AdSandboxStage::closePressed() {
    if (m_show.kind == SandboxFullScreen::None || closeIn() > 0.0)
        return;
    const bool watched = !m_video || m_videoDone;
    const bool skippedByOutcome = m_rewarded && m_outcome == SandboxVideoOutcome::Skipped;
    end(watched && !skippedByOutcome ? VideoShowResult::Finished : VideoShowResult::Skipped);
}

void AdSandboxStage::finishVideo() {
    m_videoDone = true;
    if (m_rewarded && m_outcome == SandboxVideoOutcome::Skipped) {
        end(VideoShowResult::Skipped);
        return;
    }
    m_closeAt = std::min(m_closeAt, Engine::current().time().realtimeSinceStartup());
    // The end card: the offer again, and for a rewarded video the reward it earned.
    m_player->setActive(false);
    m_card->setActive(true);
    m_endCard->setActive(m_rewarded);
    m_endTitle->setText("REWARD EARNED");
    if (m_rewarded && m_show.earned && !m_show.token.expired())
        m_show.earned();
}

void AdSandboxStage::end(VideoShowResult result) {
    AdSandbox::FullScreenShow show = std::move(m_show);
    m_show = {};
    m_fullScreen->setActive(false);
    Engine::current().setSuspended(false);
    if (show.ended && !show.token.expired())
        show.ended(result);
}

void AdSandboxStage::onDestroy() {
    if (m_show.kind != SandboxFullScreen::None)
        Engine::current().setSuspended(false);
    if (SceneObject* banners = m_bannerRoot.get())
        Engine::current().destroy(*banners);
}

void AdSandboxStage::onUpdate() {
    if (sandbox)
        sandbox->tick();
    if (m_show.kind != SandboxFullScreen::None)
        animate(Engine::current().time().realtimeSinceStartup());
}

void AdSandboxStage::animate(double now) {
    const double length = sandbox ? sandbox->settings().videoSeconds : 8.0;
    const double played = now - m_started;
    if (m_video && !m_videoDone) {
        if (played >= length) {
            finishVideo();
            if (m_show.kind == SandboxFullScreen::None)
                return;
        } else {
            const float t = float(played / length);
            // A slow push in across the scene, and the product gliding in and hovering over it.
            const float glide = float(std::clamp(played / 1.2, 0.0, 1.0));
            const float ease = 1.0f - (1.0f - glide) * (1.0f - glide) * (1.0f - glide);
            showIn(*m_sceneryPicture, kScreen, m_ad, 0.62f,
                   {700.0f * (1.0f - ease), -60.0f + 14.0f * float(std::sin(played * 2.2))});
            cover(*m_sceneryPicture, kScreen, 1.1f + 0.12f * t, {60.0f - 120.0f * t, 12.0f - 24.0f * t});
            m_progress->setFillAmount(t);
            m_videoTimer->setText(clockText(length - played));
            const double closeIn = m_closeAt - now;
            m_videoBadge->setText(m_rewarded ? "Reward in " + clockText(length - played)
                                  : closeIn > 0.0
                                      ? "Skip in " + std::to_string(int(std::ceil(closeIn))) + " s"
                                      : "Video ad");
            // The headline rises into place over the first second, in full white from the start: a fading
            // one reads as dark type on the dark shade.
            const float rise = float(std::clamp(played, 0.0, 1.0));
            if (auto* r = m_videoHeadline->sceneObject().getComponent<RectTransform>())
                r->anchoredPosition.y = -118.0f + 10.0f * (1.0f - rise);
        }
    }
    // The call to action breathes on the card.
    if (auto* pill = m_cardActionFace->sceneObject().getComponent<RectTransform>()) {
        const float beat = 1.0f + 0.035f * float(std::sin(played * 4.0));
        pill->sizeDelta = glm::vec2{380.0f, 76.0f} * beat;
    }
    const double waitTotal = std::max(m_closeAt - m_started, 1e-6);
    const double left = std::max(0.0, m_closeAt - now);
    m_closeRing->setFillAmount(float(1.0 - left / waitTotal));
    m_closeRing->setColor(left > 0.0 ? glm::vec4{1.0f, 1.0f, 1.0f, 0.55f} : kWhite);
    m_closeLabel->setText(left > 0.0 ? std::to_string(int(std::ceil(left))) : "X");
    m_close->setInteractable(left <= 0.0);
}

SceneObject& AdSandboxStage::addBanner(AdSize size, AdPosition position, const HouseAd& ad) {
    build();
    const glm::vec2 pixels = bannerPixels(size);
    SceneObject& banner = UiBuilder::widget(*m_bannerRoot.get(), "Banner" + std::to_string(++m_banners),
                                            anchorOf(position), {0, 0}, pixels);
    if (size.width <= 0) {
        auto* rect = banner.getComponent<RectTransform>();
        rect->anchorMin.x = 0.0f;
        rect->anchorMax.x = 1.0f;
        rect->sizeDelta.x = 0.0f;
    }
    Image& face = paint(banner, ad.background, 6.0f);
    face.outlineWidth = 2.0f;
    face.outlineColor = ad.accent * glm::vec4{1, 1, 1, 0.8f};
    face.shadowSize = 12.0f;
    const bool tall = pixels.y > pixels.x * 0.5f;  // the medium rectangle
    const float pad = 6.0f;
    if (tall) {
        const glm::vec2 pictureSize{pixels.x - 2 * pad, pixels.y * 0.5f};
        showIn(coveredPicture(banner, "Picture", {0.5f, 0.0f}, {0, pad}, pictureSize, ad.background),
               pictureSize, ad, 0.85f);
        words(banner, "Headline", ad.headline, {0.5f, 0.0f}, {0, pictureSize.y + pad + 8},
              {pixels.x - 30, 38}, Text::Font::Heading, 30.0f, kWhite);
        words(banner, "Body", ad.body, {0.5f, 0.0f}, {0, pictureSize.y + pad + 44}, {pixels.x - 30, 26},
              Text::Font::Body, 18.0f, kSoftWhite);
        actionPill(banner, {0.5f, 1.0f}, {0, -12}, {200, 44}, ad);
    } else {
        const float h = pixels.y - 2 * pad;
        showIn(coveredPicture(banner, "Icon", {0.0f, 0.5f}, {pad, 0}, {h * 1.5f, h}, ad.background),
               {h * 1.5f, h}, ad, 0.9f);
        const float textLeft = pad + h * 1.5f + 12.0f;
        const glm::vec2 action{std::min(150.0f, pixels.x * 0.26f), std::min(h * 0.62f, 52.0f)};
        const float textWidth = pixels.x - textLeft - action.x - 24.0f;
        words(banner, "Headline", ad.headline, {0.0f, 0.0f}, {textLeft, pixels.y * 0.12f},
              {textWidth, pixels.y * 0.42f}, Text::Font::BodyBold, pixels.y * 0.32f, kWhite,
              Text::Align::Left);
        words(banner, "Body", ad.shortBody.empty() ? ad.body : ad.shortBody, {0.0f, 0.0f},
              {textLeft, pixels.y * 0.52f}, {textWidth, pixels.y * 0.34f}, Text::Font::Body, pixels.y * 0.24f,
              kSoftWhite, Text::Align::Left);
        actionPill(banner, {1.0f, 0.5f}, {-12, 0}, action, ad);
    }
    adTag(banner, {0.0f, 0.0f}, {0, 0}, std::clamp(pixels.y * 0.22f, 16.0f, 24.0f));
    banner.setActive(false);
    return banner;
}

}  // namespace ww
