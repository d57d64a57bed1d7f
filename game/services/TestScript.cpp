/*
 * Forwards each test-panel press to one ad manager call; every handler fetches the manager at the
 * moment of the press and does nothing when Instance returns null.
 */
#include "game/services/TestScript.h"

#include "game/ads/AdManager.h"

void TestScript::ShowFBBanner() {
    if (AdManager* ads = AdManager::Instance())
        ads->ShowAdmobBannerRectangle();
}

void TestScript::HideFBBanner() {
    if (AdManager* ads = AdManager::Instance())
        ads->HideAdmobBannerRectangle();
}

void TestScript::ShowBanner() {
    if (AdManager* ads = AdManager::Instance())
        ads->ShowBanner02();
}

void TestScript::HideBanner() {
    if (AdManager* ads = AdManager::Instance())
        ads->HideBanner02();
}

void TestScript::Showint() {
    if (AdManager* ads = AdManager::Instance())
        ads->ShowSequence(0);
}
