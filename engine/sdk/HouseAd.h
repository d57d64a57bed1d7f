#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace ww {

class Texture;

/// One of the game's own offers, drawn by the ad sandbox in place of an advertiser's ad: a picture, a
/// headline, a line of text and a call to action, in the game's colours. The game hands the sandbox its
/// list (the engine knows nothing of forests or weapons).
struct HouseAd {
    /// "PINEWOOD DAWN".
    std::string headline;
    /// "Ten dawn hunts among the pines".
    std::string body;
    /// A shorter line for a standard banner, where the body does not fit; empty uses the body.
    std::string shortBody;
    /// The button's word: "PLAY NOW".
    std::string action = "PLAY NOW";
    /// The scene, drawn to fill its frame (cropped at the edges); null draws the background alone.
    std::shared_ptr<Texture> picture;
    /// A thing shown over the scene, whole and centred (a weapon); null for none.
    std::shared_ptr<Texture> product;
    /// Behind the picture and on banners.
    glm::vec4 background{0.12f, 0.16f, 0.12f, 1.0f};
    /// The call to action, the progress bar and the ad's accents.
    glm::vec4 accent{0.96f, 0.72f, 0.18f, 1.0f};
};

}  // namespace ww
