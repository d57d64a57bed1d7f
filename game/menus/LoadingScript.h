#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/menus/IMenuController.h"

namespace ww {
class Image;
class SceneObject;
class Text;
}  // namespace ww

/// The loading screen, shown by the menu root during every switch delay and scene load. It holds one
/// panel per occasion; `Loading_Index` chooses the one the next showing uses. Its bars are timed like the
/// splash bar and start empty at every showing.
class LoadingScript : public IMenuController {
public:
    /// 0 ordinary, 1 after a completed level, 2 pausing, 3 after a failed level. Process-wide.
    static inline int Loading_Index = 0;

    std::vector<ww::Ref<ww::SceneObject>> LoadingPanels;
    /// One bar and one label per panel, same index.
    std::vector<ww::Ref<ww::Image>> slider;
    std::vector<ww::Ref<ww::Text>> ProgressText;

    void onEnable() override;
    void onDisable() override;
    /// Advances the shown panel's bar; replaces the base step, so the back key does nothing here.
    void onUpdate() override;

private:
    void showOnly(int index);
};
