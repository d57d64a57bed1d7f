#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdSandbox.h"

namespace ww {

class Button;
class Image;
class SceneObject;
class Text;

/// The sandbox networks' overlay: a canvas over every other (kept across scenes) on which banners sit at
/// their anchors and full-screen ads play. An interstitial is a card with a countdown ring on its close
/// button; a video pans over its picture with a progress bar, offers its skip when allowed, and ends on a
/// card with the close button. A full-screen ad suspends the engine until it closes (the game stands still
/// behind it, as behind another activity on a phone) while the stage itself runs on, on real time. Made by
/// `AdSandbox::stage`; it also runs the sandbox's due actions each frame.
class AdSandboxStage : public Component {
public:
    /// Reference pixels per dp of a banner size.
    static constexpr float kPixelsPerDp = 1.2f;
    /// Canvas order of the full-screen ads: over every canvas.
    static constexpr int kSortingOrder = 10000;
    /// Canvas order of the banners: over the game's canvases, under the game-services views, which on a
    /// device open over the game and its banners.
    static constexpr int kBannerSortingOrder = 800;

    /// The sandbox this stage draws for; cleared when the sandbox goes.
    AdSandbox* sandbox = nullptr;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    /// Plays `show` with the picture and texts of `ad`; `outcome` decides a rewarded video's end.
    void present(AdSandbox::FullScreenShow show, SandboxVideoOutcome outcome, const HouseAd& ad);
    /// The full-screen ad on the screen.
    SandboxFullScreen shown() const { return m_show.kind; }
    /// Real seconds until the close (or skip) button is offered; 0 when it is, or nothing is shown.
    double closeIn() const;
    /// The close or skip button's press: ends the ad as the player chose.
    void closePressed();

    /// A hidden banner widget of `size` (dp) at `position` showing `ad`, named "Banner<N>" under the
    /// banners' canvas ("AdSandboxBanners").
    SceneObject& addBanner(AdSize size, AdPosition position, const HouseAd& ad);
    /// Reference-pixel size of `size` on this stage (the smart banner's full width included).
    static glm::vec2 bannerPixels(AdSize size);

private:
    void build();
    void fillCard(const HouseAd& ad);
    void animate(double t);
    void finishVideo();
    void end(VideoShowResult result);

    AdSandbox::FullScreenShow m_show;
    /// The ad being shown.
    HouseAd m_ad;
    SandboxVideoOutcome m_outcome = SandboxVideoOutcome::PlayerDecides;
    bool m_video = false;
    bool m_rewarded = false;
    bool m_videoDone = false;
    double m_started = 0.0;
    double m_closeAt = 0.0;
    int m_banners = 0;
    /// The banners' own canvas, a root of the persistent scene.
    Ref<SceneObject> m_bannerRoot;
    SceneObject* m_fullScreen = nullptr;
    SceneObject* m_card = nullptr;
    SceneObject* m_player = nullptr;
    SceneObject* m_scenery = nullptr;
    SceneObject* m_endCard = nullptr;
    Image* m_cardPicture = nullptr;
    Image* m_sceneryPicture = nullptr;
    Image* m_progress = nullptr;
    Image* m_closeRing = nullptr;
    Text* m_cardHeadline = nullptr;
    Text* m_cardBody = nullptr;
    Text* m_cardAction = nullptr;
    Image* m_cardActionFace = nullptr;
    Image* m_cardFace = nullptr;
    Text* m_videoHeadline = nullptr;
    Text* m_videoTimer = nullptr;
    Text* m_videoBody = nullptr;
    Text* m_videoAction = nullptr;
    Image* m_videoActionFace = nullptr;
    Text* m_videoBadge = nullptr;
    Text* m_endTitle = nullptr;
    Text* m_closeLabel = nullptr;
    Button* m_close = nullptr;
};

}  // namespace ww
