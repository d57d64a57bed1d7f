#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ww {
class Texture;
}

/// The painted pictures of the menu screens, each at the size its screen shows it. Every painter caches
/// its pictures for the process, so painting them all once during the boot splash makes the menu scene
/// quick to build.
namespace menupictures {

/// A forest's picture on its main-menu card.
std::shared_ptr<ww::Texture> forestCard(int forest);
/// A forest's picture behind each of its level cards.
std::shared_ptr<ww::Texture> levelCard(int forest);
/// A forest's picture behind its bird cards.
std::shared_ptr<ww::Texture> birdBanner(int forest);

/// One job per picture the menu screens show; running them all fills the painters' caches.
std::vector<std::function<void()>> paintJobs();

}  // namespace menupictures
