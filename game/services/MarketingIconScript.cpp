/*
 * Sets the visibility of the listed promotion icons once, on the first enable, from the ad
 * manager's date check, skipping unset entries.
 */
#include "game/services/MarketingIconScript.h"

#include "engine/core/SceneObject.h"
#include "game/ads/AdManager.h"

void MarketingIconScript::onEnable() {
    if (m_started)
        return;
    m_started = true;
    const AdManager* ads = AdManager::Instance();
    const bool released = ads && ads->ShowAdsForTimeCheck();
    for (const ww::Ref<ww::SceneObject>& icon : marketingICONS)
        if (icon)
            icon->setActive(released);
}
