/*
 * Shows the loading panel picked by the static Loading_Index, runs its bar and blanks the panels
 * on hiding. The index must be set before the screen is enabled, because onEnable picks the panel
 * once, while onUpdate and onDisable read the index afresh.
 */
#include "game/menus/LoadingScript.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/menus/TimedProgressBar.h"

namespace {
template <class T>
T* at(const std::vector<ww::Ref<T>>& list, int index) {
    // The sign is tested first, since a negative index cast to size_t would become huge; a list
    // shorter than the panels gives null.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
}
}  // namespace

void LoadingScript::showOnly(int index) {
    for (size_t i = 0; i < LoadingPanels.size(); ++i)
        if (ww::SceneObject* panel = LoadingPanels[i].get())
            panel->setActive(int(i) == index);
}

void LoadingScript::onEnable() {
    AdManager::ScreenShown(AdScreen::Loading);
    showOnly(Loading_Index);
}

void LoadingScript::onDisable() {
    for (size_t i = 0; i < LoadingPanels.size(); ++i) {
        // Each panel is reset, not just the current one, as Loading_Index may have changed since
        // the showing.
        if (ww::SceneObject* panel = LoadingPanels[i].get())
            panel->setActive(false);
        if (ww::Text* label = at(ProgressText, int(i)))
            label->setText("");
        if (ww::Image* bar = at(slider, int(i)))
            bar->setFillAmount(0.0f);
    }
    // Any other panel leaves the banners up for the screen that follows.
    if (Loading_Index == 0)
        AdManager::ScreenHidden(AdScreen::Loading);
}

void LoadingScript::onUpdate() {
    advanceTimedBar(at(slider, Loading_Index), at(ProgressText, Loading_Index),
                    ww::Engine::current().time().deltaTime());
}
