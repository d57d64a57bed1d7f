#include "game/menus/LoadingScript.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/core/DataCentre.h"
#include "game/menus/TimedProgressBar.h"

namespace {
template <class T>
T* at(const std::vector<ww::Ref<T>>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
}
}  // namespace

void LoadingScript::showOnly(int index) {
    for (size_t i = 0; i < LoadingPanels.size(); ++i)
        if (ww::SceneObject* panel = LoadingPanels[i].get())
            panel->setActive(int(i) == index);
}

void LoadingScript::onEnable() {
    AdManager* ads = AdManager::Instance();
    if (!DataCentre::noAds && ads) {
        ads->ShowAdmobBannerRectangle();
        ads->HideBanner02();
        if (ads->ShowAdsForTimeCheck())
            ads->ShowBanner();
    }
    showOnly(Loading_Index);
}

void LoadingScript::onDisable() {
    for (size_t i = 0; i < LoadingPanels.size(); ++i) {
        if (ww::SceneObject* panel = LoadingPanels[i].get())
            panel->setActive(false);
        if (ww::Text* label = at(ProgressText, int(i)))
            label->setText("");
        if (ww::Image* bar = at(slider, int(i)))
            bar->setFillAmount(0.0f);
    }
    AdManager* ads = AdManager::Instance();
    if (DataCentre::noAds || Loading_Index != 0 || !ads)
        return;
    if (ads->ShowAdsForTimeCheck())
        ads->HideBanner();
    ads->HideAdmobBannerRectangle();
}

void LoadingScript::onUpdate() {
    advanceTimedBar(at(slider, Loading_Index), at(ProgressText, Loading_Index),
                    ww::Engine::current().time().deltaTime());
}
