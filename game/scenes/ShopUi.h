#pragma once

#include <functional>
#include <string>

namespace ww {
class Scene;
class SceneObject;
class Text;
}  // namespace ww

class IMenuController;

/// Pieces the shop and reward screens share, in the look of the other menu screens.
namespace shopui {

/// The "TopBar" strip with the coin badge at the left and the score badge at the right; their number texts
/// are written to the outs.
void topBar(ww::Scene& scene, ww::SceneObject& screen, ww::Text*& cash, ww::Text*& score);
/// A title centred across the top of `screen`, between the badges, on a dark backing.
void title(ww::Scene& scene, ww::SceneObject& screen, const std::string& text);
/// The red "BackButton" at the bottom left that returns `menu` to the screen it came from.
ww::SceneObject& backButton(ww::Scene& scene, ww::SceneObject& screen, IMenuController& menu);
/// A line of running text in `box`, `y` reference pixels below its top.
void note(ww::Scene& scene, ww::SceneObject& box, float y, const std::string& text);
/// A dark pill with a coin and the amount; returns the amount's text.
ww::Text& pricePill(ww::Scene& scene, ww::SceneObject& parent, const std::string& name, float x, float y,
                    int amount);

}  // namespace shopui
