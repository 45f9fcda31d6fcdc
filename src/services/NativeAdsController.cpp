/*
 * Polls the ads manager every update and copies a newly loaded advertisement into whichever
 * widgets are bound; the loaded flag, shared with the manager, acts as a one-time signal.
 */
#include "services/NativeAdsController.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"

void NativeAdsController::describe(wg::Describe& d) {
    d.ref("adNativePanel", adNativePanel);
    d.ref("adIcon", adIcon);
    d.ref("adChoices", adChoices);
    d.ref("adHeadline", adHeadline);
    d.ref("adCallToAction", adCallToAction);
    d.ref("adAdvertiser", adAdvertiser);
}

void NativeAdsController::start() {
    if (adNativePanel) adNativePanel->setActive(false);
}

void NativeAdsController::update() {
    AdsManager* ads = AdsManager::instance();
    if (!ads || !ads->loadedNative) return;
    // Cleared before the advertisement is checked, so each signal is used once; with no
    // advertisement behind it the panel stays as it is.
    ads->loadedNative = false;
    if (!ads->nativeAds) return;
    const NativeAd& ad = *ads->nativeAds;
    if (adIcon) adIcon->setSprite(ad.iconSprite);
    if (adChoices) adChoices->setSprite(ad.choicesSprite);
    if (adHeadline) adHeadline->setText(ad.headline);
    if (adCallToAction) adCallToAction->setText(ad.callToAction);
    if (adAdvertiser) adAdvertiser->setText(ad.advertiser);
    // Shown last, once the contents are in place.
    if (adNativePanel) adNativePanel->setActive(true);
}
